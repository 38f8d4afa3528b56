#pragma once

#include "engine/i18n/LocalizedString.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// Texts and pacing of the AD8 screening questionnaire. The answers live here too, so they are reset
// at the start of every run of the questionnaire.
class AD8QuestionsConfigureScriptableObject {
public:
    class Question {
    public:
        engine::LocalizedString _Index;
        float _IndexDurction = 1.0f;
        engine::LocalizedString _Topic;
        float _TopicDurction = 1.0f;
        std::optional<bool> Answer; // yes, no, or unset

        [[nodiscard]] const engine::LocalizedString& Index() const { return _Index; }
        [[nodiscard]] float IndexDurction() const { return _IndexDurction; }
        [[nodiscard]] const engine::LocalizedString& Topic() const { return _Topic; }
        [[nodiscard]] float TopicDurction() const { return _TopicDurction; }
    };

    static constexpr std::size_t kExpectedQuestionCount = 8;
    static constexpr const char* kFileName = "ad8-questions.json";

    engine::LocalizedString _WelcomeText;
    float _WelocomeDurction = 2.0f;
    engine::LocalizedString _ResultBadText;
    engine::LocalizedString _ResultGoodText;
    float _ResultDurction = 2.0f;
    std::vector<Question> Questions;

    [[nodiscard]] const engine::LocalizedString& WelcomeText() const { return _WelcomeText; }
    [[nodiscard]] float WelocomeDurction() const { return _WelocomeDurction; }
    [[nodiscard]] const engine::LocalizedString& ResultBadText() const { return _ResultBadText; }
    [[nodiscard]] const engine::LocalizedString& ResultGoodText() const { return _ResultGoodText; }
    [[nodiscard]] float ResultDurction() const { return _ResultDurction; }

    void ClearAnswers();
    [[nodiscard]] int CountYesAnswers() const;

    // Nothing, with the problem logged, when the file is missing or damaged, or lists no question.
    static std::unique_ptr<AD8QuestionsConfigureScriptableObject> Load(const std::filesystem::path& file);
};
