// pellora-fake-backend --port N --replies DIR [--replies DIR...]
// Serves canned replies for manual runs: a request to /api/login gets DIR/api/login (or
// DIR/api/login.json, or DIR/api/login.html) with status 200. A path's later requests can get later
// replies: the Nth request gets DIR/api/login.K.json for the largest K from 2 to N that is there, so a
// list can change after an edit. Beside it, DIR/api/login.status holds
// another status to answer with (the body file is then optional) and DIR/api/login.delay the seconds
// to wait before answering (past the app's time-out, say). With several folders, the first that has
// anything for the path answers it. "${BASE_URL}" in a reply becomes the server's own address. Each
// request's method, path and form field names go to stdout.
#include "support/FakeBackend.h"

#include <chrono>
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
#include <vector>

namespace {

struct Options {
    int port = 0;
    std::vector<std::filesystem::path> replies;
};

constexpr const char* kUsage = "usage: pellora-fake-backend --port N --replies DIR [--replies DIR...]\n";
constexpr std::string_view kBaseUrlMark = "${BASE_URL}";

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view name = argv[i];
        if (name == "--port") {
            char* end = nullptr;
            long port = std::strtol(argv[i + 1], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
            options.port = static_cast<int>(port);
        } else if (name == "--replies") {
            options.replies.emplace_back(argv[i + 1]);
            if (!std::filesystem::is_directory(options.replies.back())) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.replies.empty()) return std::nullopt;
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

// The reply for the count-th request of the path.
std::optional<std::filesystem::path> ReplyFileFor(const std::filesystem::path& root, const std::string& path,
                                                  int count) {
    for (int k = count; k >= 2; --k) {
        // Built piece by piece: "." + a temporary trips GCC 12's -Wrestrict in Release.
        std::string suffix = ".";
        suffix += std::to_string(k);
        suffix += ".json";
        if (auto later = CannedFile(root, path, suffix)) return later;
    }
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

std::string WithBaseUrl(std::string text, const std::string& baseUrl) {
    for (auto at = text.find(kBaseUrlMark); at != std::string::npos; at = text.find(kBaseUrlMark, at))
        text.replace(at, kBaseUrlMark.size(), baseUrl);
    return text;
}

// The reply of one folder, when it has anything for the path.
std::optional<support::FakeReply> ServeFrom(const std::filesystem::path& root, const std::string& path,
                                            int count, const std::string& baseUrl) {
    const auto file = ReplyFileFor(root, path, count);
    const auto status = SidecarNumber(root, path, ".status");
    const auto delay = SidecarNumber(root, path, ".delay");
    if (!file && !status && !delay) return std::nullopt;
    const std::string body = file ? WithBaseUrl(ContentOf(*file), baseUrl) : std::string();
    auto reply = support::FakeReply::Status(status ? static_cast<int>(*status) : 200, body,
                                            file ? ContentTypeOf(*file) : "text/plain; charset=utf-8");
    if (delay) reply.delay = std::chrono::milliseconds(static_cast<long long>(*delay * 1000));
    return reply;
}

support::FakeReply ServeFile(const std::vector<std::filesystem::path>& roots,
                             const support::RecordedRequest& request, int count, const std::string& baseUrl) {
    for (const auto& root : roots)
        if (auto reply = ServeFrom(root, request.path, count, baseUrl)) return *reply;
    return support::FakeReply::Status(404, "no canned reply for " + request.path + "\n");
}

// Lists field names without their values: fields a and b give "POST /api/login fields: a, b".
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
        backend.SetResponder([&, roots = options->replies,
                              baseUrl = backend.baseUrl()](const support::RecordedRequest& request) {
            int count = 0;
            {
                std::lock_guard lock(outputMutex);
                std::cout << DescribeRequest(request) << std::endl;
                count = ++requestsOfPath[request.path];
            }
            return ServeFile(roots, request, count, baseUrl);
        });
        std::cout << "pellora-fake-backend serving " << options->replies.front().string() << " at "
                  << backend.baseUrl() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
