/*
 * Tells which list holds a notification's id, with Unknown for neither.
 */
#pragma once

namespace engine::notify {

enum class NotificationStatus { Unknown, Scheduled, Delivered };

} // namespace engine::notify
