#pragma once

#include <string>
#include <string_view>

namespace engine::content {

enum class OperationStatus { None, Succeeded, Failed };

// "None", "Succeeded", "Failed".
[[nodiscard]] std::string_view StatusName(OperationStatus status);

// An operation of the content service, moved on once a frame by ContentDelivery::Step while someone
// holds it; routines await it through isDone(). Dropping it stops it (and cancels its downloads).
class ContentOperation {
public:
    virtual ~ContentOperation() = default;
    ContentOperation() = default;
    ContentOperation(const ContentOperation&) = delete;
    ContentOperation& operator=(const ContentOperation&) = delete;

    [[nodiscard]] bool isDone() const { return status_ != OperationStatus::None; }
    [[nodiscard]] OperationStatus status() const { return status_; }
    [[nodiscard]] bool succeeded() const { return status_ == OperationStatus::Succeeded; }
    // Why it failed; empty otherwise.
    [[nodiscard]] const std::string& error() const { return error_; }

    // One frame's work; nothing once done.
    void Step() {
        if (!isDone()) Advance();
    }

protected:
    virtual void Advance() = 0;
    void Succeed() { status_ = OperationStatus::Succeeded; }
    // Logs the error as well.
    void Fail(std::string error);

private:
    OperationStatus status_ = OperationStatus::None;
    std::string error_;
};

} // namespace engine::content
