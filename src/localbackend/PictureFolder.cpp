/*
 * Keeps uploaded pictures as files in one folder. Each method that is given a name goes through
 * PathOf, which throws a Refusal for one that is not plain, so even Has and Remove can throw.
 */
#include "localbackend/PictureFolder.h"

#include "localbackend/Names.h"
#include "platform/files/Files.h"

namespace localbackend {

Reply PictureFolder::Accept(const Request& upload) const {
    const std::string& content = upload.Text("file");
    if (content.size() > kLargestPicture)
        throw Refusal(Status::TooLarge, "The picture is too large.");
    if (!IsPng(content))
        throw Refusal(Status::BadRequest, "The file is not a PNG picture of a usable size.");
    // The size, the content and the name have all passed before anything is written. A picture of
    // the same name is replaced.
    platform::ReplaceFile(PathOf(upload.fileName), platform::AsBytes(content),
                          platform::FileAccess::OwnerOnly);
    return Reply::Success();
}

Reply PictureFolder::Fetch(std::string_view name) const {
    const std::optional<platform::Bytes> picture = platform::ReadFile(PathOf(name), kLargestPicture);
    if (!picture)
        throw Refusal(Status::NotFound, "There is no such picture.");
    return {std::string(platform::AsText(*picture)), "image/png"};
}

bool PictureFolder::Has(std::string_view name) const {
    return std::filesystem::is_regular_file(PathOf(name));
}

void PictureFolder::Remove(std::string_view name) const {
    // A picture that is already gone is no error.
    std::filesystem::remove(PathOf(name));
}

void PictureFolder::RemoveIf(const std::function<bool(const std::string&)>& unwanted) const {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code noFolderYet;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolderYet)) {
        if (unwanted(entry.path().filename().string()))
            std::filesystem::remove(entry.path());
    }
}

// The check comes before the joining, because "/" would replace the folder by an absolute path,
// and ".." would climb out of it.
std::filesystem::path PictureFolder::PathOf(std::string_view name) const {
    if (!IsPictureName(name))
        throw Refusal(Status::BadRequest, "The picture's name is not a plain one.");
    return folder / name;
}

} // namespace localbackend
