/*
 * Expands a glob pattern into the files below a root folder. Find cuts the pattern into segments,
 * refuses those that could leave the root, and lets Collect walk the folders, one segment per
 * level, with MatchName comparing names. Collect gathers full paths into one shared list, which
 * Find then makes relative, sorts and rids of duplicates. Folders that cannot be read add nothing
 * and raise no error.
 */
#include "engine/storage/PathGlob.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty and "." segments are dropped, so "a//./b/" gives just "a" and "b".
std::vector<std::string> SplitSegments(std::string_view pattern) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        auto end = pattern.find('/', start);
        auto segment =
            pattern.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!segment.empty() && segment != ".") segments.emplace_back(segment);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return segments;
}

// The leading slash is looked for in the raw pattern because splitting drops it: "/etc" would
// become the segment "etc". Only a whole ".." segment is refused; a name such as "a..b" passes.
bool IsSafe(std::string_view pattern, const std::vector<std::string>& segments) {
    if (pattern.empty() || pattern.front() == '/') return false;
    return std::none_of(segments.begin(), segments.end(), [](const std::string& s) { return s == ".."; });
}

// Lists the folder completely before returning, so no directory handle stays open while Collect
// recurses. An error ends the listing and keeps the entries read so far.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    return entries;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Needs index < segments.size(); Find ensures it by refusing a pattern without segments.
void Collect(const fs::path& folder, const std::vector<std::string>& segments, std::size_t index,
             std::vector<fs::path>& found) {
    const auto& segment = segments[index];
    bool last = index + 1 == segments.size();
    if (segment == "**") {
        if (last) {
            std::error_code error;
            for (fs::recursive_directory_iterator
                     it(folder, fs::directory_options::skip_permission_denied, error),
                 end;
                 !error && it != end; it.increment(error))
                if (IsFile(it->path())) found.push_back(it->path());
            return;
        }
        Collect(folder, segments, index + 1, found);
        for (const auto& entry : EntriesOf(folder))
            if (IsFolder(entry)) Collect(entry, segments, index, found);
        return;
    }
    for (const auto& entry : EntriesOf(folder)) {
        if (!PathGlob::MatchName(entry.filename().string(), segment)) continue;
        // The last segment accepts only regular files and earlier ones only folders, so a folder
        // whose name fits the last segment is not reported.
        if (last && IsFile(entry))
            found.push_back(entry);
        else if (!last && IsFolder(entry))
            Collect(entry, segments, index + 1, found);
    }
}

} // namespace

bool PathGlob::MatchName(std::string_view name, std::string_view pattern) {
    // Greedy with one backtrack point: the last "*" seen.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last "*" takes one more character and matching resumes behind it.
            // For "aab" and "*ab", "a" fits but the second "a" is not "b", so the star takes the
            // first "a" and "ab" then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, each matching
    // nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<fs::path> PathGlob::Find(const fs::path& root, std::string_view pattern) {
    auto segments = SplitSegments(pattern);
    if (!IsSafe(pattern, segments) || segments.empty() || !IsFolder(root)) return {};
    std::vector<fs::path> found;
    Collect(root, segments, 0, found);
    for (auto& file : found)
        file = file.lexically_relative(root);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace engine
