#include "platform/files/Files.h"
#include "platform/log/MemoryLog.h"
#include "platform/share/DesktopShareSheet.h"
#include "platform/url/DesktopUrlOpener.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The first bytes of a JPEG: the desktop takes an empty file for text, whatever its name.
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF\xE0";

/// A desktop of its own in a temporary folder, whose one program, the viewer, hands what it was given to
/// `Received`. No program installed on this machine is ever found or started, nor is the session bus used.
class ControlledDesktop {
public:
    ControlledDesktop() {
        ReplaceFile(folder / "data/mime/globs2", AsBytes("50:image/jpeg:*.jpg\n50:image/png:*.png\n"));
        ReplaceFile(viewer,
                    AsBytes(fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > '{}'\n", received.string())));
        fs::permissions(viewer, fs::perms::owner_all);
        ReplaceFile(folder / "data/applications/viewer.desktop",
                    AsBytes(fmt::format("[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"{}\" %f\n",
                                        viewer.string())));
        if (::mkfifo(received.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot make the viewer's pipe");
    }

    ControlledDesktop(const ControlledDesktop&) = delete;
    ControlledDesktop& operator=(const ControlledDesktop&) = delete;
    ~ControlledDesktop() {
        if (viewerPipe >= 0)
            ::close(viewerPipe);
    }

    /// Makes the viewer the program for the type, and for it alone.
    void Choose(std::string_view mimeType) const {
        ReplaceFile(folder / "config/mimeapps.list",
                    AsBytes(fmt::format("[Default Applications]\n{}=viewer.desktop\n", mimeType)));
    }

    /// Must come before the process first asks GIO, which reads the desktop once. The process then outlives
    /// whatever it starts, however detached, so that `Received` knows when all of it has ended.
    void Enter() {
        const fs::path nothing = folder / "nothing";
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "GIO_MODULE_DIR"})
            ::setenv(name, nothing.c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + nothing.string()).c_str(), 1);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        // Holding both ends, the viewer's write never waits for a reader, and what it wrote stays.
        viewerPipe = ::open(received.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (viewerPipe < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot hold the viewer's pipe");
    }

    /// What the viewer wrote, once every program that this process started has ended: empty when none ran.
    std::string Received() const {
        while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
        std::array<char, 4096> buffer{};
        const ssize_t size = ::read(viewerPipe, buffer.data(), buffer.size());
        return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
    }

    fs::path Picture(std::string_view name) const {
        const fs::path picture = folder / name;
        ReplaceFile(picture, AsBytes(kJpegStart));
        return picture;
    }

    const support::TempFolder folder;

private:
    const fs::path viewer = folder / "viewer";
    const fs::path received = folder / "received";
    int viewerPipe = -1;
};

class DesktopOpening : public testing::Test {
protected:
    /// In a process of its own, whose desktop is `desktop` and whose log goes to standard error.
    template <class Check>
    void ExpectInOwnProcess(Check check) {
        const auto run = [&] {
            desktop.Enter();
            const bool held = check();
            for (const MemoryLog::Line& line : log.Lines())
                std::fprintf(stderr, "%s\n", line.message.c_str());
            // A normal exit, so that the leak checker runs.
            std::exit(held ? 0 : 1);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    }

    ControlledDesktop desktop;
    Services services;
    MemoryLog& log = services.Provide<Log, MemoryLog>();
    UrlOpener& opener = services.Provide<UrlOpener, DesktopUrlOpener>();
};

TEST_F(DesktopOpening, WhatNoProgramTakesIsRefusedWithTheReasonInTheLog) {
    desktop.Choose("image/png");
    const std::string picture = "file://" + desktop.Picture("design.jpg").string();
    const std::string gone = "file://" + (desktop.folder / "gone.jpg").string();
    const std::string link = "https://trimvale.invalid/";
    ExpectInOwnProcess([&] {
        bool held = true;
        for (const std::string& url : {picture, gone, link}) {
            log.Clear();
            const bool opened = opener.Open(url);
            const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
            const std::string told = "Cannot open " + url + ": ";
            const bool explained = warnings.size() == 1 && warnings[0].starts_with(told) &&
                                   warnings[0].size() > told.size() &&
                                   !warnings[0].ends_with("no reason given");
            if (opened || !explained) {
                std::fprintf(stderr, "%s was %s\n", url.c_str(), opened ? "opened" : "refused unexplained");
                held = false;
            }
        }
        log.Clear();
        return !opener.Open("") && log.Contains("no address") && desktop.Received().empty() && held;
    });
}

TEST_F(DesktopOpening, TheChosenProgramIsGivenThePathOfTheSharedPicture) {
    desktop.Choose("image/jpeg");
    const fs::path picture = desktop.Picture("my design ä#1.jpg");
    DesktopShareSheet& sheet = services.Provide<ShareSheet, DesktopShareSheet>();
    sheet.Show({.file = picture});
    ExpectInOwnProcess([&] {
        const bool opened = sheet.OpenFile();
        const std::string received = desktop.Received();
        std::fprintf(stderr, "The viewer received %s\n", received.c_str());
        return opened && received == picture.string() && log.Lines().empty();
    });
}

} // namespace
} // namespace platform
