/*
 * Checks the Unix socket through which one start of the program hands a line of text to the one
 * already running. Listen claims a socket file, Send connects to it, and Poll on the listening
 * side passes each line to the callback. The file's state decides the outcome: a live listener
 * makes a second Listen fail, a dead socket is replaced, and a file of another kind is left alone.
 */
#include "engine/platform/InstanceChannel.h"

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::platform::InstanceChannel;
using Result = InstanceChannel::SendResult;

// Sends on another thread while this one polls the channel, as the frame loop would.
Result SendWhilePolling(InstanceChannel& channel, const fs::path& file, const std::string& text) {
    // launch::async is needed here: a deferred task would never report ready, and the loop below
    // would spin forever. The captured references hold because get waits for the task before this
    // function returns.
    auto sent = std::async(std::launch::async, [&] { return InstanceChannel::Send(file, text); });
    while (sent.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        channel.Poll();
    return sent.get();
}

// What a killed program leaves: a bound socket's file that nobody listens at any more.
void LeaveStaleSocket(const fs::path& file) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", file.c_str());
    // The ASSERT macros return from the function on failure, so this helper has to return void.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Closing a bound Unix socket does not remove its path, and that leftover is what the tests
    // need.
    ASSERT_TRUE(fs::exists(file));
}

class InstanceChannelTest : public ::testing::Test {
protected:
    support::ScratchFolder folder;
    // Members are initialised in the order they are declared, so the folder has to stand above
    // this path.
    fs::path file = folder / "app.sock";
    std::vector<std::string> received;
    InstanceChannel::Receive receive = [this](std::string text) { received.push_back(std::move(text)); };
};

TEST_F(InstanceChannelTest, HandsALineToTheListenerThroughASocketOnlyItsUserMayOpen) {
    auto channel = InstanceChannel::Listen(file, receive);
    ASSERT_TRUE(channel);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string link = R"(pellora://?data={%22data%22:{%22account%22:%22x%22}})";
    EXPECT_EQ(SendWhilePolling(*channel, file, link), Result::Delivered);
    EXPECT_EQ(SendWhilePolling(*channel, file, "second"), Result::Delivered);
    // The link must arrive as it was sent, with its %22 escapes still in place.
    EXPECT_EQ(received, (std::vector<std::string>{link, "second"}));

    // One listener a place: a second start finds the first one answering.
    EXPECT_FALSE(InstanceChannel::Listen(file, receive));
    // Destroying the channel removes its socket file, so a later Send finds no instance instead of
    // a dead socket.
    channel.reset();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(InstanceChannel::Send(file, "nobody"), Result::NoInstance);
}

TEST_F(InstanceChannelTest, ASocketFileLeftByAKilledStartDoesNotStopTheNextOne) {
    LeaveStaleSocket(file);
    // A socket file alone does not count as an instance; someone has to be listening behind it.
    EXPECT_EQ(InstanceChannel::Send(file, "nobody"), Result::NoInstance);
    auto channel = InstanceChannel::Listen(file, receive);
    ASSERT_TRUE(channel);
    EXPECT_EQ(SendWhilePolling(*channel, file, "after"), Result::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"after"});
}

TEST_F(InstanceChannelTest, RefusesToReplaceAFileThatIsNoSocketAndToSendWhatIsNoLine) {
    std::ofstream(file) << "keep me";
    support::LogCapture log;
    EXPECT_FALSE(InstanceChannel::Listen(file, receive));
    EXPECT_TRUE(log.HasError("is not a socket"));
    EXPECT_TRUE(fs::is_regular_file(file));

    fs::remove(file);
    auto channel = InstanceChannel::Listen(file, receive);
    ASSERT_TRUE(channel);
    // Send is called here without anyone polling, so it has to reject the line break by itself. A
    // message is one line, and the break would cut it in two.
    EXPECT_EQ(InstanceChannel::Send(file, "two\nlines"), Result::Failed);
    channel->Poll();
    EXPECT_TRUE(received.empty());
}

} // namespace
