/*
 * Polls the desktop share sheet and copies what it offers into the scene. A new revision replaces
 * the texts at once and restarts the preview, which appears when its file has loaded.
 */
#include "shell/desktop/ShareSheetPresenter.h"

#include "engine/assets/Photo.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/share/DesktopShareSheet.h"
#include "shell/Toast.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr int kPreviewSide = 1024;

} // namespace

void ShareSheetPresenter::OnCreate() {
    sheet->SetActive(false);
    backEnd = platform::DesktopShareSheet::Current();
    SetEnabled(backEnd != nullptr);
}

void ShareSheetPresenter::OnFrame() {
    const auto& content = backEnd->Shown();
    sheet->SetActive(content.has_value());
    if (!content) {
        // This runs each frame while closed, so a preview that finishes loading after the close is
        // dropped too.
        preview->sprite = {};
    } else if (std::exchange(shownRevision, backEnd->Revision()) != backEnd->Revision()) {
        title->text = content->title.empty() ? defaultTitle : content->title;
        subject->text = content->subject;
        text->text = content->text;
        // An earlier, slower load could otherwise put its picture under the new texts.
        StopAllRoutines();
        StartRoutine(LoadPreview(content->file));
    }
}

// The path is taken by value because the routine may outlive the content it came from.
Routine ShareSheetPresenter::LoadPreview(std::filesystem::path file) {
    preview->SetEnabled(false);
    const TextureLoad load = LoadPhotoAsync(file, kPreviewSide);
    co_await load;
    if (!load->result)
        co_return;
    const Vec2 size = load->result->Size();
    // Width over height: 1024 by 512 gives 2.
    previewShape->aspectRatio = size.x / size.y;
    preview->sprite = load->result;
    preview->SetEnabled(true);
}

void ShareSheetPresenter::OpenFile() {
    if (!backEnd->OpenFile())
        white::pages->Toast->ShowToast("Sorry", "No program could open the picture.");
}

void ShareSheetPresenter::CopyPath() {
    if (const auto& content = backEnd->Shown()) {
        Input::SetClipboard(content->file.string());
        white::pages->Toast->ShowToast("Copied", "Paste the path wherever you attach a picture.");
    }
}

void ShareSheetPresenter::Close() {
    backEnd->Close();
}
