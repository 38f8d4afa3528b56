/*
 * Describes the reply as nested records whose Fields methods pair each JSON key with its member,
 * so one visitor can walk Root and then each Data entry in its list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

// Reply of the companion-app list request.
struct AppIdentifierJsonObject {
    struct Data {
        // Every value is optional text, is_enable and timestamps included, so a caller has to
        // check for presence and interpret the string itself.
        std::optional<std::string> app_name;
        std::optional<std::string> app_identifier; // Android package id
        std::optional<std::string> course_beginning;
        std::optional<std::string> store_url;
        std::optional<std::string> is_enable;
        std::optional<std::string> timestamps;

        template <class V> void Fields(V& v) {
            v("app_name", app_name);
            v("app_identifier", app_identifier);
            v("course_beginning", course_beginning);
            v("store_url", store_url);
            v("is_enable", is_enable);
            v("timestamps", timestamps);
        }
    };

    struct Root {
        std::optional<std::string> code;
        std::optional<std::string> message;
        std::vector<Data> data;

        template <class V> void Fields(V& v) {
            v("code", code);
            v("message", message);
            v("data", data);
        }
    };
};
