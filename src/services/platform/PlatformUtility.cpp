/*
 * Forwards the app's questions to a short-lived plug-in manager or to the shared table file, and
 * turns the file's empty text into false or none.
 */
#include "services/platform/PlatformUtility.h"

#include "services/platform/AndroidPluginManager.h"
#include "services/platform/QuelmarTableFile.h"

#include "engine/storage/Settings.h"

bool PlatformUtility::IsInstalled(const std::string& packageName) {
    AndroidPluginManager plugin;
    const bool installed = plugin.CheckAppIsExist(packageName);
    plugin.Dispose();
    return installed;
}

void PlatformUtility::DisplayToast(const std::string& message) {
    AndroidPluginManager plugin;
    plugin.DisplayToast(message);
    plugin.Dispose();
}

bool PlatformUtility::IsMovarixInstalled() {
    return IsInstalled(engine::Settings::GetString("companion.launcherPackageId"));
}

bool PlatformUtility::IsMovarixCSVFileExist(std::string& content) {
    content = QuelmarTableFile::ReadContent();
    return !content.empty();
}

bool PlatformUtility::OverwriteMovarixFile(const std::string& content) {
    return QuelmarTableFile::Overwrite(content);
}

void PlatformUtility::ResetOpenCourseStatusOfMovarixFile() {
    // When OpenCourse is already 0 the rewrite finds no difference and leaves the file untouched.
    QuelmarTableFile::Rewrite([](QuelmarTableJsonObject& table) { table.OpenCourse = 0; });
}

std::optional<QuelmarTableJsonObject> PlatformUtility::ReadMovarixTable() {
    std::string content;
    // Reading has already parsed the text once as a check, but it hands back only text, so the
    // record is parsed again below.
    if (!IsMovarixCSVFileExist(content)) return std::nullopt;
    return QuelmarTableFile::Parse(content);
}

bool PlatformUtility::RewriteMovarixFile(const std::function<void(QuelmarTableJsonObject&)>& change) {
    return QuelmarTableFile::Rewrite(change);
}
