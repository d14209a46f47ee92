#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

// Notes that the art pipeline keeps in templates. The game accepts and checks them, and never acts on them.

/// How one state of an animator was authored.
struct CustomAnimationState {
    enum class TypeOfVariable { None, Greater, Less };

    std::string StateName;
    std::string StatesAnimation;
    float MotionSpeed = 1;
    float MotionDuration = 5;
    bool HasExitTime = true;
    float ExitTimeDuration = .25f;
    bool FixedDuration = true;
    float TransitionDuration = .25f;
    float TransitionOffset = 0;
    TypeOfVariable TypeOfAnimationVariable = TypeOfVariable::None;
    float TransitionValue = 0;

    void Read(FieldReader& read);
};

/// The material that the object at a path takes.
struct CustomMateralPerObject {
    std::string InhirentMaterialPath;
    std::string InhirentMaterial;

    void Read(FieldReader& read);
};

/// How a model was imported.
struct CustomFBXsettings {
    enum class MeshCompr { Off, Low, Medium, High };
    enum class OptimizeMesh { Nothing, Everything, Polygon_Order, Vertex_Order };
    enum class IndFormat { Auto, Bit_16, Bit_32 };
    enum class Normal { Import, Calculate, None };
    enum class Materials { None, Standard, Import_via_MaterialDescription };
    enum class MatExport { Location, InTemplate };
    enum class AnimationType { None, Legacy, Generic, Humanoid };

    float ScaleFactor = 1;
    bool ConvertUnits = true;
    bool ImportBlendShapes = false, ImportVisibility = false, Cameras = false, Light = false, Hierarchy = false;
    bool SortHierarhyByName = true;
    MeshCompr MeshCompression = MeshCompr::Off;
    bool ReadWrite = false;
    OptimizeMesh Optimization = OptimizeMesh::Everything;
    bool KeepQuads = false, WeldVerteces = false;
    IndFormat IndexFormat = IndFormat::Auto;
    bool LegacyBlendShapeNormals = false;
    Normal Normals = Normal::Import;
    bool SwapUV = false, GenerateLightMap = false;
    Materials Mats = Materials::None;
    MatExport MaterialExport = MatExport::Location;
    std::string LocationForTempMaterials;
    std::vector<std::string> MaterialsPath;
    AnimationType Animation = AnimationType::Generic;
};

/// The states and materials that a figure's animator was made from.
class AnimatorControllerDatabase final : public Component {
public:
    std::vector<CustomAnimationState> Database;
    std::vector<CustomMateralPerObject> DatabaseMaterials;

    void Read(FieldReader& read) override;
};

/// The helper objects of a scene in which idle figures are posed.
class IdlerDataBase final : public Component {
public:
    std::vector<Handle<SceneObject>> ArrayOfClearObjects, ArrayOfInnerObjects;
    Handle<SceneObject> EmptyAsset, WayPointDataObject, PreviewFile, SelectedRandomChar;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
