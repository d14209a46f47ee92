#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wardwell {

/// The content that ships with the app. A resource path has no extension: ("UI/Popups/UIPopupExit", ".json").
class IResources {
public:
    virtual ~IResources() = default;

    /// The resource's bytes; nothing when it is absent or its path leads outside the content.
    virtual std::optional<std::string> Read(std::string_view path, std::string_view extension) const = 0;
    virtual bool Exists(std::string_view path, std::string_view extension) const = 0;
    /// The sorted paths of all resources with that extension in and below a folder; "" is the top.
    virtual std::vector<std::string> List(std::string_view folder, std::string_view extension) const = 0;
};

/// Resources as plain files below one folder.
class FolderResources final : public IResources {
public:
    explicit FolderResources(std::filesystem::path root);

    std::optional<std::string> Read(std::string_view path, std::string_view extension) const override;
    bool Exists(std::string_view path, std::string_view extension) const override;
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const override;

private:
    std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension) const;

    std::filesystem::path _root;
};

} // namespace wardwell
