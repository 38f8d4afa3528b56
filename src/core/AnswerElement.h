#pragma once

// One answer of a running session; kept in memory only.
struct AnswerElement {
    int answer_number = 0;
    bool isAnsCorrect = false;
    float millisecond = 0.0f; // seconds, despite the name
    int score = 0;
};
