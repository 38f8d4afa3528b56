// pellora-fake-backend --port N --replies DIR
// Serves canned replies for manual runs: a request to /api/login gets DIR/api/login (or
// DIR/api/login.json). A path's later requests can get later replies: the Nth request gets
// DIR/api/login.K.json for the largest K from 2 to N that is there, so a list can change after an edit.
// Each request's method, path and form field names go to stdout.
#include "support/FakeBackend.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Options {
    int port = 0;
    std::filesystem::path replies;
};

constexpr const char* kUsage = "usage: pellora-fake-backend --port N --replies DIR\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool haveReplies = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view name = argv[i];
        if (name == "--port") {
            char* end = nullptr;
            long port = std::strtol(argv[i + 1], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
            options.port = static_cast<int>(port);
        } else if (name == "--replies") {
            options.replies = argv[i + 1];
            haveReplies = true;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || !haveReplies || !std::filesystem::is_directory(options.replies)) return std::nullopt;
    return options;
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    auto extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
    if (extension == ".csv") return "text/csv; charset=utf-8";
    return "text/plain; charset=utf-8";
}

std::optional<std::filesystem::path> ReplyFileFor(const std::filesystem::path& root,
                                                  const std::string& path) {
    if (path.find("..") != std::string::npos) return std::nullopt;
    auto file = root / std::filesystem::path(path).relative_path();
    if (std::filesystem::is_regular_file(file)) return file;
    file += ".json";
    if (std::filesystem::is_regular_file(file)) return file;
    return std::nullopt;
}

// The reply for the count-th request of the path.
std::optional<std::filesystem::path> ReplyFileFor(const std::filesystem::path& root, const std::string& path,
                                                  int count) {
    if (path.find("..") != std::string::npos) return std::nullopt;
    for (int k = count; k >= 2; --k) {
        auto later = root / std::filesystem::path(path + "." + std::to_string(k) + ".json").relative_path();
        if (std::filesystem::is_regular_file(later)) return later;
    }
    return ReplyFileFor(root, path);
}

support::FakeReply ServeFile(const std::filesystem::path& root, const support::RecordedRequest& request,
                             int count) {
    auto file = ReplyFileFor(root, request.path, count);
    if (!file) return support::FakeReply::Status(404, "no canned reply for " + request.path + "\n");
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return support::FakeReply::Status(200, content.str(), ContentTypeOf(*file));
}

std::string DescribeRequest(const support::RecordedRequest& request) {
    std::string line = request.method + " " + request.path;
    auto names = request.FieldNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        line += (i == 0 ? " fields: " : ", ") + names[i];
    return line;
}

} // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Blocked before the server starts its threads, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        support::FakeBackend backend(options->port);
        std::mutex outputMutex;
        std::map<std::string, int> requestsOfPath;
        backend.SetResponder([&, root = options->replies](const support::RecordedRequest& request) {
            int count = 0;
            {
                std::lock_guard lock(outputMutex);
                std::cout << DescribeRequest(request) << std::endl;
                count = ++requestsOfPath[request.path];
            }
            return ServeFile(root, request, count);
        });
        std::cout << "pellora-fake-backend serving " << options->replies.string() << " at "
                  << backend.baseUrl() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
