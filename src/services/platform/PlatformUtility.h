#pragma once

#include "services/platform/QuelmarTableJsonObject.h"

#include <functional>
#include <optional>
#include <string>

// The app's answers that need the native plug-in or the file shared with the companion apps. Static only.
class PlatformUtility {
public:
    PlatformUtility() = delete;

    // The native plug-in's answers (each call makes a plug-in manager for itself).
    static bool IsInstalled(const std::string& packageName);
    static void DisplayToast(const std::string& message);

    // The file shared with the companion apps (see QuelmarTableFile). The launcher's package id is the
    // setting "companion.launcherPackageId".
    static bool IsMovarixInstalled();
    // content gets the file's text, "" when it is missing, empty or not the shared record (logged).
    static bool IsMovarixCSVFileExist(std::string& content);
    // Writes the whole text over a file that exists; never creates it. False (logged) on failure.
    static bool OverwriteMovarixFile(const std::string& content);
    // OpenCourse = 0 in a file that has content; every other key stays.
    static void ResetOpenCourseStatusOfMovarixFile();
    // The parsed record, or none when there is no usable file.
    static std::optional<QuelmarTableJsonObject> ReadMovarixTable();
    // Changes only the fields that change alters and keeps every other key of the file.
    static bool RewriteMovarixFile(const std::function<void(QuelmarTableJsonObject&)>& change);
};
