/*
 * Turns the questionnaire's JSON file into the asset the screens read, and keeps the run's answers
 * in that same asset. Load first fills plain file records through AssetFileReader, then copies
 * them into the asset, converting text references and raising negative waits to zero. ClearAnswers
 * and CountYesAnswers work on the Answer of each loaded question, so answers must be cleared
 * before a new run or the old ones are counted again.
 */
#include "core/AD8QuestionsConfigureScriptableObject.h"

#include "core/AssetFileReader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {

using engine::json::Json;

struct LocalizedFile {
    std::string table;
    std::string entry;
    template <class V> void Fields(V& v) {
        v("table", table);
        v("entry", entry);
    }
};

// The key strings must match the file exactly, including the spelling "Durction". The initial
// values are in place before the JSON is read over them.
struct QuestionFile {
    LocalizedFile Index;
    float IndexDurction = 1.0f;
    LocalizedFile Topic;
    float TopicDurction = 1.0f;
    template <class V> void Fields(V& v) {
        v("Index", Index);
        v("IndexDurction", IndexDurction);
        v("Topic", Topic);
        v("TopicDurction", TopicDurction);
    }
};

// ReadRecord checks for unknown and missing keys at this level only; the keys inside a text or a
// question are left to the JSON conversion.
struct QuestionsFile {
    LocalizedFile WelcomeText;
    float WelocomeDurction = 2.0f;
    LocalizedFile ResultBadText;
    LocalizedFile ResultGoodText;
    float ResultDurction = 2.0f;
    std::vector<QuestionFile> Questions;
    template <class V> void Fields(V& v) {
        v("WelcomeText", WelcomeText);
        v("WelocomeDurction", WelocomeDurction);
        v("ResultBadText", ResultBadText);
        v("ResultGoodText", ResultGoodText);
        v("ResultDurction", ResultDurction);
        v("Questions", Questions);
    }
};

engine::LocalizedString ToLocalized(const LocalizedFile& file) {
    return {file.table, file.entry};
}

// A negative wait would never be reached as written; treat it as none.
float Duration(float seconds) {
    return std::max(seconds, 0.0f);
}

} // namespace

void AD8QuestionsConfigureScriptableObject::ClearAnswers() {
    for (auto& question : Questions)
        question.Answer.reset();
}

// An unset answer counts like a no: yes, no, unset, yes gives 2.
int AD8QuestionsConfigureScriptableObject::CountYesAnswers() const {
    return static_cast<int>(std::count_if(Questions.begin(), Questions.end(),
                                          [](const Question& q) { return q.Answer.value_or(false); }));
}

std::unique_ptr<AD8QuestionsConfigureScriptableObject>
AD8QuestionsConfigureScriptableObject::Load(const std::filesystem::path& file) {
    const std::string origin = file.filename().string();
    auto object = AssetFileReader::ReadObject(file);
    QuestionsFile record;
    // With allRequired set, one missing or unknown top-level key is enough to refuse the whole
    // file, even when every value could be converted.
    if (!object || !AssetFileReader::ReadRecord(*object, record, origin, true)) return nullptr;
    if (record.Questions.empty()) {
        engine::Log::Error(origin + ": no question");
        return nullptr;
    }
    // Only an empty list is refused. With 7 questions the mismatch is logged and the asset is
    // still returned, so callers should go by the size of Questions and not by the constant.
    if (record.Questions.size() != kExpectedQuestionCount)
        engine::Log::Warning(origin + ": " + std::to_string(record.Questions.size()) +
                             " questions, expected " + std::to_string(kExpectedQuestionCount));
    auto asset = std::make_unique<AD8QuestionsConfigureScriptableObject>();
    asset->_WelcomeText = ToLocalized(record.WelcomeText);
    asset->_WelocomeDurction = Duration(record.WelocomeDurction);
    asset->_ResultBadText = ToLocalized(record.ResultBadText);
    asset->_ResultGoodText = ToLocalized(record.ResultGoodText);
    asset->_ResultDurction = Duration(record.ResultDurction);
    // The braces fill Question in its declaration order, so reordering its fields means reordering
    // these values. Each answer starts unset.
    for (const auto& question : record.Questions)
        asset->Questions.push_back({ToLocalized(question.Index), Duration(question.IndexDurction),
                                    ToLocalized(question.Topic), Duration(question.TopicDurction),
                                    std::nullopt});
    return asset;
}
