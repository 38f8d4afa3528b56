#pragma once

#include "core/AnswerElement.h"

#include <vector>

// The answers given at one difficulty during a session.
struct AnswerLevel {
    int difficulty = 0;
    std::vector<AnswerElement> answerElementList;

    // Keeps the list object, so holders of a reference to it see it emptied.
    void Clear();
};
