/*
 * Flattens the JSON tree of a model into lists of shapes and pieces. ModelWalker hands each node a
 * copy of its ModelScope, so what a node sets reaches the nodes inside it but not its siblings.
 * ReadNode reads the members of a node, then calls Emit for each repeat on each side, and Emit
 * adds the shape and goes on into the used file and the children. The order of the tree counts: a
 * piece has to be begun before "in" can name it, and a shadow covers what its own node has added.
 */
#include "engine/models/model_reader.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "base/text.h"
#include "engine/templates/content_files.h"
#include "engine/templates/placement.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

using Palette = std::map<std::string, Color>;

constexpr float DefaultEdgeRound = 0.04f;
/// Above the floor and whatever is painted on it.
constexpr float ShadowLift = 0.03f;
// Holds for one node and one side; repeats within repeats multiply.
constexpr int MostRepeats = 1000;
const Mat4 MirrorInX = glm::scale(Mat4(1), Vec3(-1, 1, 1));

/// What a node inherits from the nodes around it.
struct ModelScope {
    Mat4 Matrix{1};
    std::size_t Piece = 0;
    Color Paint;
    bool Glows = false;
    /// The height that shadows fall on.
    float Ground = 0;
    // Points to a palette on the stack of Walk or of a ReadNode further out, so a scope must not
    // outlive the walk.
    const Palette* Colors = nullptr;
};

Color ReadPaint(const Json& json, const Palette& colors, ReadContext& context) {
    Color color;
    if (json.is_array() && json.size() == 2) {
        color = ReadPaint(json[0], colors, context);
        // The second entry replaces the alpha of the first: ["red", 0.5] is the colour named red
        // at an alpha of 0.5.
        ReadValue(json[1], color.A, context);
    } else if (const auto name = ReadJson<std::string>(json); name.starts_with('#')) {
        color = Color::Parse(name);
    } else if (colors.contains(name)) {
        color = colors.at(name);
    } else {
        throw JsonError("there is no colour " + Quote(name));
    }
    return color;
}

/// A primitive is named by the key that holds its size.
std::optional<Shape> ReadPrimitive(FieldReader& read) {
    using enum Shape::Form;
    constexpr std::pair<std::string_view, Shape::Form> forms[] = {
        {"box", Box},   {"ball", Ball},   {"dome", Dome},   {"cylinder", Cylinder}, {"capsule", Capsule},
        {"ring", Ring}, {"prism", Prism}, {"floor", Floor}, {"blob", Shadow}};
    const auto form = std::ranges::find_if(forms, [&](const auto& entry) { return read.Take(entry.first); });
    if (form == std::end(forms)) return std::nullopt;

    const auto& [key, kind] = *form;
    Shape shape{.Kind = kind, .Round = kind == Box || kind == Cylinder ? DefaultEdgeRound : 0};
    if (kind == Prism) {
        // A prism has an outline and a depth instead of a size, so it leaves before the size
        // checks, "taper" and "round".
        read(key, shape.Outline)("depth", shape.Size.z);
        if (shape.Outline.size() < 3) throw JsonError("a prism needs three corners");
        return shape;
    }

    read(key, shape.Size);
    const Json& written = *read.Take(key);
    // Two numbers mean width and depth for what lies flat, so [4, 6] becomes 4, 0, 6. For other
    // shapes they mean width and height, and a cylinder of [2, 5] becomes 2, 5, 2. A dome given as
    // one number is half as high as it is wide.
    if (kind == Floor || kind == Shadow)
        shape.Size = {shape.Size.x, 0, written.size() == 2 ? shape.Size.y : shape.Size.z};
    else if (written.size() == 2)
        shape.Size.z = shape.Size.x;
    else if (kind == Dome && written.is_number())
        shape.Size.y /= 2;
    const bool isFlat = kind == Floor || kind == Shadow;
    if (shape.Size.x <= 0 || shape.Size.z <= 0 || (shape.Size.y <= 0 && !isFlat))
        ThrowWrongType(written, "sizes above 0");

    // As round as it is wide, unless "round" says otherwise.
    if (kind == Shadow) shape.Round = shape.Size.x;
    if (kind == Box || kind == Cylinder) read("taper", shape.Taper);
    if (kind == Box || kind == Cylinder || isFlat) read("round", shape.Round);
    return shape;
}

/// The name of a piece's mirror image: "ArmL" becomes "ArmR".
std::string MirroredName(std::string name) {
    // Other names stay as they are, so both sides of a mirrored "Head" share one name.
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

/// Walks the nodes of one model.
class ModelWalker {
public:
    explicit ModelWalker(ContentFiles& files) : _files(files) {}

    // Moves the result out, so a walker serves for one model.
    ModelShapes Walk(const Json& description) && {
        const Palette none;
        ReadNode(description, {.Colors = &none});
        return std::move(_model);
    }

private:
    /// What a node puts in each of its places.
    struct Content {
        std::optional<Shape> Primitive;
        std::string Used;
        const Json* Children = nullptr;
        std::string Piece;
        bool Hidden = false;
        bool CastsShadow = false;
    };

    void ReadNode(const Json& json, ModelScope scope) {
        FieldReader read(json, _context);
        // Taken and then ignored, so any node may carry a remark.
        read.Take("note");
        Palette colors;
        if (const Json* named = read.Take("colors")) {
            // What is named further out wins, which is how a model is recoloured by whoever uses it.
            colors = *std::exchange(scope.Colors, &colors);
            // A colour can refer to names from further out and to those added before it.
            ForEachMember(*named, [&](const std::string& name, const Json& value) {
                if (!colors.contains(name)) colors.emplace(name, ReadPaint(value, colors, _context));
            });
        }
        // Comes after "colors", so a node can use the names that it defines itself.
        if (const Json* color = read.Take("color")) scope.Paint = ReadPaint(*color, *scope.Colors, _context);
        if (const Json* name = read.Take("in")) JoinPiece(ReadJson<std::string>(*name), scope);

        Content content{.Primitive = ReadPrimitive(read), .Children = read.Take("shapes")};
        read("use", content.Used)("piece", content.Piece)("hidden", content.Hidden)("shadow", content.CastsShadow);
        Placement place;
        place.Read(read);
        if (read.Take("on")) {
            read("on", place.At);
            // Raises the shape until its lowest point is at the given place: bounds that begin at
            // -1 lift it by 1. Children and used files are not raised.
            if (content.Primitive) content.Primitive->Matrix[3].y = -content.Primitive->LocalBounds().Min.y;
        }

        int repeat = 1;
        Vec3 step{0};
        float around = 0;
        bool mirror = false;
        read("glow", scope.Glows)("repeat", repeat)("step", step)("around", around)("mirror", mirror).Finish();
        if (repeat > MostRepeats) throw JsonError("too many repeats");

        // The mirror applies outside the node's own placement, so what stands at x = 3 appears
        // again at x = -3. A repeat of 0 or less emits nothing.
        for (int side = 0; side < (mirror ? 2 : 1); ++side) {
            const Mat4 origin = side == 0 ? scope.Matrix : scope.Matrix * MirrorInX;
            for (int index = 0; index < repeat; ++index) {
                const auto count = static_cast<float>(index);
                ModelScope inner = scope;
                // Step and turn also come before the placement. A step of 1 puts three copies at
                // 0, 1 and 2, while "around" alone sets copies in a ring about the surrounding
                // origin, as far out as the placement says.
                inner.Matrix =
                    origin * Compose(step * count, FromEuler({0, around * count, 0}), Vec3(1)) * place.Matrix();
                Emit(content, inner);
            }
        }
    }

    void Emit(const Content& content, ModelScope scope) {
        // Goes first, so that the shape, the used file and the children all belong to the new
        // piece.
        if (!content.Piece.empty()) BeginPiece(content, scope);
        const std::size_t first = _model.Shapes.size();
        if (content.Primitive) {
            // The reference holds only until the list grows again, which the nodes below may
            // cause.
            Shape& shape = _model.Shapes.emplace_back(*content.Primitive);
            shape.Matrix = scope.Matrix * shape.Matrix;
            shape.Paint = scope.Paint;
            shape.Glows = scope.Glows;
            shape.Piece = scope.Piece;
            if (shape.Kind == Shape::Form::Shadow) shape.Matrix[3].y += ShadowLift;
        }
        if (!content.Used.empty()) {
            ModelScope used = scope;
            // Shadows inside the used file fall at the height where it is placed, while this
            // node's own shadow still falls on the outer ground.
            used.Ground = scope.Matrix[3].y;
            _files.Open(content.Used, [&](const Json& file) { ReadNode(file, used); });
        }
        if (content.Children) ForEachElement(*content.Children, [&](const Json& child) { ReadNode(child, scope); });
        if (content.CastsShadow) AddShadow(first, scope);
    }

    void BeginPiece(const Content& content, ModelScope& scope) {
        // A mirror image keeps plain axes, so that a turn means the same on both sides.
        const bool mirrored = glm::determinant(scope.Matrix) < 0;
        // Mirroring twice cancels out, which makes the frame a plain one again. The scope keeps
        // its mirrored matrix, so the shapes themselves stay mirrored.
        const Mat4 frame = mirrored ? scope.Matrix * MirrorInX : scope.Matrix;
        _model.Pieces.push_back({mirrored ? MirroredName(content.Piece) : content.Piece, scope.Piece, frame,
                                 glm::inverse(frame), content.Hidden});
        // Only after the push, which records the old value as the parent.
        scope.Piece = _model.Pieces.size() - 1;
    }

    void JoinPiece(const std::string& name, ModelScope& scope) const {
        const auto& pieces = _model.Pieces;
        // Searches from the end, so the latest piece of that name is found.
        const auto found = std::ranges::find(pieces.rbegin(), pieces.rend(), name, &ModelPiece::Name);
        if (found == pieces.rend()) throw JsonError("there is no piece " + Quote(name));
        scope.Piece = static_cast<std::size_t>(&*found - pieces.data());
        // From here on, placements count from the piece and not from the node around this one.
        scope.Matrix = found->Frame;
    }

    /// One shadow for all the shapes from `first` on, as square or as round as the bulkiest of them.
    void AddShadow(std::size_t first, const ModelScope& scope) {
        const Vec3 across(scope.Matrix[0]);
        // The turn about the upright axis alone: an X axis that points to -z means a quarter turn.
        const Quat heading = glm::angleAxis(std::atan2(-across.z, across.x), WorldUp);
        // Measured with that turn undone, so the shadow fits a turned model closely instead of
        // boxing it in along the world's axes.
        const Bounds bounds = _model.Extent(glm::mat4_cast(glm::inverse(heading)), first);
        if (bounds.IsEmpty()) return;

        const auto bulk = [](const Shape& shape) {
            const Vec3 size = shape.LocalBounds().Size();
            return size.x * size.y * size.z;
        };
        const auto form = std::ranges::max(std::span(_model.Shapes).subspan(first), {}, bulk).Kind;
        const bool isSquare = form == Shape::Form::Box || form == Shape::Form::Prism;
        const Vec3 middle(bounds.Center().x, scope.Ground + ShadowLift, bounds.Center().z);
        // Size.y carries the height of the top above the ground: a top at 3 over a ground at 1
        // makes 2. The middle was found in the turned-back space, so the heading turns it forward
        // again.
        _model.Shapes.push_back({.Kind = Shape::Form::Shadow,
                                 .Size = {bounds.Size().x, bounds.Max.y - scope.Ground, bounds.Size().z},
                                 .Round = isSquare ? 0 : bounds.Size().x,
                                 .Matrix = Compose(heading * middle, heading, Vec3(1))});
    }

    ContentFiles& _files;
    StrictReadContext _context;
    ModelShapes _model;
};

} // namespace

ModelShapes ReadModel(const Json& description, ContentFiles& files) {
    return ModelWalker(files).Walk(description);
}

} // namespace wardwell
