#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace wardwell {

class FieldReader;
class IResources;

/// A way point of a path file.
struct WayPointJsonDTO {
    std::int32_t Id = 0;
    std::string Name;
    glm::vec3 Position{0};

    void Read(FieldReader& read);
    std::string ToString() const;
};

/// A directed route of a path file.
struct WayPointJsonPathDTO {
    /// Way-point ids in walking order.
    std::vector<std::int32_t> Path;
    /// In the model's distance units; it need not follow from the positions.
    std::int64_t Distance = 0;
    bool HasContinuation = false;
    bool IsContinuation = false;

    void Read(FieldReader& read);
};

/// The path file of one building.
struct WayPointJsonPathCollectionDTO {
    std::vector<WayPointJsonDTO> WayPoints;
    std::vector<WayPointJsonPathDTO> Paths;

    void Read(FieldReader& read);
};

/// Loads path files by pathfinder id.
class IPathfinderDTOProvider {
public:
    virtual ~IPathfinderDTOProvider() = default;
    /// Nothing when there is no such file.
    virtual std::optional<WayPointJsonPathCollectionDTO> LoadDTO(const std::string& key) const = 0;
};

/// Loads the path files that ship with the app.
class PathfinderDtoProvider final : public IPathfinderDTOProvider {
public:
    explicit PathfinderDtoProvider(const IResources& resources) : _resources(resources) {}

    std::optional<WayPointJsonPathCollectionDTO> LoadDTO(const std::string& key) const override;

private:
    const IResources& _resources;
};

} // namespace wardwell
