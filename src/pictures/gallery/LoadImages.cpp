/*
 * Fills the gallery from the folder of saved designs, a few frames at a time. OpenGallery hides
 * the menu and starts a routine that clears old items, lists the pictures, makes an item for each
 * known kind, and then shows the gallery. OnStart sets the folder, so it has to come before the
 * first opening. The routine's handle is kept so that reopening or leaving can stop a load
 * halfway.
 */
#include "pictures/gallery/LoadImages.h"

#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "pictures/gallery/Imageinfo.h"
#include "pictures/gallery/SavedDesigns.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool HasPictureExtension(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lets .PNG count as .png. The unsigned char matters, as tolower is undefined for negative
    // values.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// A design's name ends in its time, whatever comes before that.
std::pair<std::string, fs::path> ByTime(const fs::path& file) {
    const std::string name = file.stem().string();
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole name is the
    // key. Keys compare as text: "9" counts as later than "10", so times need equal lengths to
    // sort properly.
    return {name.substr(name.rfind('_') + 1), file};
}

std::vector<fs::path> ListPictures(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        platform::LogWarning("SavedImages directory does not exist: {}", folder.string());
        return files;
    }
    // An error ends the loop without throwing, and the files found up to then are still returned.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error))
        if (std::error_code unknown; !entry->is_directory(unknown) && HasPictureExtension(entry->path()))
            files.push_back(entry->path());
    if (error)
        platform::LogError("Cannot list {}: {}", folder.string(), error.message());
    // Descending by time, and by path where the times are equal.
    std::ranges::sort(files, std::greater{}, ByTime);
    return files;
}

/// Null, with the reason in the log, when the file gives no picture.
TexturePtr ReadDesign(const fs::path& path) {
    const std::optional<platform::Bytes> bytes = platform::ReadFile(path);
    auto texture = std::make_shared<Texture>();
    if (bytes && DecodeImage(*bytes, *texture))
        return texture;
    // The order of the tests matters, since bytes may be looked into only when the read gave some.
    const char* reason = !bytes ? "File not found" : bytes->empty() ? "Empty file" : "Not a picture";
    platform::LogError("{}: {}", reason, path.string());
    return nullptr;
}

} // namespace

void LoadImages::OnStart() {
    instance = this;
    InitializePath();
}

void LoadImages::InitializePath() {
    savePath = saved_designs::Folder();
}

void LoadImages::OpenGallery() {
    MainMenuPanal->SetActive(false);
    loadingMark->SetActive(true);
    // Stops a load still under way, or two routines would add items to the same parent.
    loading.Stop();
    loading = StartRoutine(LoadSavedImagesRoutine());
}

Routine LoadImages::LoadSavedImagesRoutine() {
    ClearGalleryItems();
    const std::vector<fs::path> files = ListPictures(savePath);
    for (const fs::path& file : files) {
        // A name with neither prefix gets no item, though it still costs a frame.
        const std::string name = file.filename().string();
        if (name.starts_with(saved_designs::kFourSidesPrefix))
            co_await CreateImageItemRoutine(file, FourSidesImage, true);
        else if (name.starts_with(saved_designs::kBeforeAfterPrefix))
            co_await CreateImageItemRoutine(file, BeforeAfterImage, false);
        co_await NextFrame{};
    }
    // Destroyed items may still be among the children, above all when no file was found and no
    // frame has passed. An empty list of children also turns the note on.
    emptyNote->SetActive(std::ranges::all_of(ImagesParent->Children(), &SceneObject::IsBeingDestroyed));
    ShowGallery(true);
    list->ScrollTo(0);
}

// The path is taken by value, so the routine has its own copy across the wait.
Routine LoadImages::CreateImageItemRoutine(fs::path path, Template itemTemplate, bool isFourSide) {
    const TexturePtr texture = ReadDesign(path);
    // An unreadable file is skipped, and the load goes on with the next one.
    if (!texture)
        co_return;
    SceneObject& item = Instantiate(itemTemplate, ImagesParent);
    item.name = path.filename().string();
    if (Imageinfo* info = item.Get<Imageinfo>(); info && info->image) {
        info->image->sprite = texture;
        info->image->fit = ImageFit::Stretch;
        info->image->color = Color::White();
        info->ImagePath = path;
        info->IsFourSide = isFourSide;
    }
    co_await NextFrame{};
}

// An item's image holds the only reference to its texture.
void LoadImages::ClearGalleryItems() {
    for (SceneObject* item : ImagesParent->Children())
        item->Destroy();
}

void LoadImages::BackFromGallery() {
    // Comes first, so that the routine cannot add items after the clearing or show the gallery
    // again.
    loading.Stop();
    ShowGallery(false);
    ClearGalleryItems();
}

void LoadImages::ShowGallery(bool shown) {
    // Put out in both directions, since BackFromGallery may come while the load is still running.
    loadingMark->SetActive(false);
    GalleryPanal->SetActive(shown);
    MainMenuPanal->SetActive(!shown);
}
