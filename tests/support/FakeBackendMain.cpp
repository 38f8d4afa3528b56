// pellora-fake-backend --port N --replies DIR
// Serves canned replies for manual runs: a request to /api/login gets DIR/api/login (or
// DIR/api/login.json, or DIR/api/login.html) with status 200. Beside it, DIR/api/login.status holds
// another status to answer with (the body file is then optional) and DIR/api/login.delay the seconds
// to wait before answering (past the app's time-out, say). Each request's method, path and form field
// names go to stdout.
#include "support/FakeBackend.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

std::optional<std::filesystem::path> CannedFile(const std::filesystem::path& root, const std::string& path,
                                                std::string_view suffix) {
    if (path.find("..") != std::string::npos) return std::nullopt;
    auto file = root / std::filesystem::path(path).relative_path();
    file += std::string(suffix);
    if (std::filesystem::is_regular_file(file)) return file;
    return std::nullopt;
}

std::optional<std::filesystem::path> ReplyFileFor(const std::filesystem::path& root,
                                                  const std::string& path) {
    for (const char* suffix : {"", ".json", ".html"})
        if (auto file = CannedFile(root, path, suffix)) return file;
    return std::nullopt;
}

std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The number in a sidecar file (".status", ".delay"), when there is one.
std::optional<double> SidecarNumber(const std::filesystem::path& root, const std::string& path,
                                    std::string_view suffix) {
    const auto file = CannedFile(root, path, suffix);
    if (!file) return std::nullopt;
    const std::string text = ContentOf(*file);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || value < 0) {
        std::cerr << "pellora-fake-backend: " << file->string() << " holds no number\n";
        return std::nullopt;
    }
    return value;
}

support::FakeReply ServeFile(const std::filesystem::path& root, const support::RecordedRequest& request) {
    const auto file = ReplyFileFor(root, request.path);
    const auto status = SidecarNumber(root, request.path, ".status");
    support::FakeReply reply;
    if (status)
        reply = support::FakeReply::Status(static_cast<int>(*status), file ? ContentOf(*file) : std::string(),
                                           file ? ContentTypeOf(*file) : "text/plain; charset=utf-8");
    else if (file)
        reply = support::FakeReply::Status(200, ContentOf(*file), ContentTypeOf(*file));
    else
        return support::FakeReply::Status(404, "no canned reply for " + request.path + "\n");
    if (const auto delay = SidecarNumber(root, request.path, ".delay"))
        reply.delay = std::chrono::milliseconds(static_cast<long long>(*delay * 1000));
    return reply;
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
        backend.SetResponder([&, root = options->replies](const support::RecordedRequest& request) {
            {
                std::lock_guard lock(outputMutex);
                std::cout << DescribeRequest(request) << std::endl;
            }
            return ServeFile(root, request);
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
