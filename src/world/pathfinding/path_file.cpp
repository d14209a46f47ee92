/*
 * Maps the JSON of a path file to way points and paths, and loads such a file by its key. LoadDTO
 * reads the text, parses it and lets the Read methods fill the records from the top down.
 */
#include "world/pathfinding/path_file.h"

#include "base/field_reader.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/resources.h"

namespace wardwell {
namespace {

struct PositionRecord {
    // A reference, so reading X, Y and Z writes straight into the way point that owns the vector.
    glm::vec3& Position;

    void Read(FieldReader& read) { read("X", Position.x)("Y", Position.y)("Z", Position.z); }
};

} // namespace

void WayPointJsonDTO::Read(FieldReader& read) {
    PositionRecord position{Position};
    read("Id", Id)("Name", Name)("Position", position);
}

std::string WayPointJsonDTO::ToString() const {
    return Format("Name: {0}, Position: ({1}, {2}, {3}), Id: {4}", Name, Position.x, Position.y, Position.z, Id);
}

void WayPointJsonPathDTO::Read(FieldReader& read) {
    read("Path", Path)("Distance", Distance)("HasContinuation", HasContinuation)("IsContinuation", IsContinuation);
}

void WayPointJsonPathCollectionDTO::Read(FieldReader& read) {
    read("WayPoints", WayPoints)("Paths", Paths);
}

std::optional<WayPointJsonPathCollectionDTO> PathfinderDtoProvider::LoadDTO(const std::string& key) const {
    const auto path = "Data/Pathfinder/" + key;
    const auto text = _resources.Read(path, ".json");
    // Only an absent file gives nothing; one that is there but cannot be parsed or read ends in
    // the catch below.
    if (!text) return std::nullopt;
    try {
        return ReadJson<WayPointJsonPathCollectionDTO>(ParseJson(*text));
    } catch (const Error& error) {
        FieldReader::ThrowAt(path, error);
    }
}

} // namespace wardwell
