#pragma once

#include "platform/share/ShareSheet.h"

#include <optional>

namespace platform {

/// A desktop has no share sheet. This holds what is being shared; the game draws it.
class DesktopShareSheet : public ShareSheet {
public:
    /// The provided sheet, if it is one of these.
    static DesktopShareSheet* Current() { return dynamic_cast<DesktopShareSheet*>(Find<ShareSheet>()); }

    void Show(Content content) override;
    void Close() { shown.reset(); }

    /// Nothing while the sheet is closed.
    const std::optional<Content>& Shown() const { return shown; }
    /// Changes with every `Show`.
    int Revision() const { return revision; }
    /// Hands the file to the user's picture viewer; false when nothing takes it.
    bool OpenFile() const;

private:
    std::optional<Content> shown;
    int revision = 0;
};

} // namespace platform
