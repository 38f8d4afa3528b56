#pragma once

#include "engine/platform/INativePlugin.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A native plug-in for tests: records every call with its arguments and answers from its fields.
// While it lives it is NativeBridge::plugin(); the desktop stand-in comes back when it goes.
class RecordingBridge : public engine::platform::INativePlugin {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    RecordingBridge();
    ~RecordingBridge() override;
    RecordingBridge(const RecordingBridge&) = delete;
    RecordingBridge& operator=(const RecordingBridge&) = delete;

    // Answers of the plug-in.
    std::vector<std::string> installedApps;
    std::string externalStoragePath = "/storage/emulated/0";
    // When set, the permission request is granted and the account request answered, a frame later.
    bool grantPermission = true;
    std::optional<std::string> accountName;
    // Whether pages given to OpenWebViewWith are shown.
    bool opensPages = true;

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] std::vector<Call> CallsTo(std::string_view method) const;
    // The native side calling a receiver method (delivered a frame later).
    static void Reply(std::string method, std::string argument = {});

    void RequestExternalStoragePermission() override;
    void RequestGooglePlayerAccount() override;
    void OpenWebViewWith(const std::string& uri) override;
    [[nodiscard]] bool OpensPages() const override { return opensPages; }
    void OpenGoogle() override;
    [[nodiscard]] bool CheckAppIsExist(const std::string& packageName) override;
    void OpenExtraAppWithJsonParameters(const std::string& packageName,
                                        const std::string& jsonParameters) override;
    void ExitApplication() override;
    [[nodiscard]] std::string GetPrimaryExternalStorageTopPath() override;
    void DisplayToast(const std::string& message) override;
    void TestFun() override;

private:
    void Record(std::string method, std::vector<std::string> arguments = {});

    std::vector<Call> calls_;
};

} // namespace support
