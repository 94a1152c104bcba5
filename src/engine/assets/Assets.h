#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace engine {

class AudioClip;
class Font;

using TextureLoad = std::shared_ptr<ValueOperation<TexturePtr>>;
using InstanceLoad = std::shared_ptr<ValueOperation<Handle<SceneObject>>>;

/// The asset catalogue. An address is a path below the asset folder, or the name of a registered template.
/// An asset stays loaded while anything refers to it, and from then until `ReleaseUnused`.
class Assets {
public:
    static const std::filesystem::path& Folder();

    /// Shared with all who ask for the same address, so not for writing. A picture that is missing or does
    /// not decode is logged and comes back without pixels.
    static TexturePtr GetTexture(const std::string& address);
    /// Like `GetTexture`, but decoded in the background: the texture has no pixels until that is done.
    static TexturePtr StreamTexture(const std::string& address);
    /// A clip that cannot be loaded is logged and is null.
    static std::shared_ptr<AudioClip> GetClip(const std::string& address);
    /// These two throw when the file is missing.
    static std::shared_ptr<Font> GetFont(const std::string& address);
    static std::string ReadText(const std::string& address);

    /// The files behind an address: one, or none.
    static std::shared_ptr<ValueOperation<std::vector<std::filesystem::path>>>
    Locate(const std::string& address);
    /// Decodes a picture file in the background into a texture of the caller's own; null when that fails.
    /// A relative path is taken below the asset folder.
    static TextureLoad LoadTextureAsync(const std::filesystem::path& file);

    static void RegisterTemplate(const std::string& address, Template recipe);
    /// Builds the copy in a later frame. The result is empty for an unknown address or when the parent has
    /// gone.
    static InstanceLoad InstantiateAsync(const std::string& address, SceneObject& parent);
    /// Destroys the copy, or keeps it from being built. Releasing twice, or null, does nothing.
    static void Release(const InstanceLoad& load);

    /// Unloads what nothing refers to any more and hands free memory back to the system, in the next frame.
    /// Memory is counted by references, so this is all the garbage collection there is.
    static OperationPtr ReleaseUnused();
};

} // namespace engine
