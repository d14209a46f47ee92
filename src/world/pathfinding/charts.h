#pragma once

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <vector>

#include "base/error.h"

namespace wardwell {

/// A value as a function of a progress from 0 to 1.
template <class T>
class IChart {
public:
    virtual ~IChart() = default;
    virtual T Solve(float p) const = 0;
};

/// The same value at every progress.
template <class T>
class ChartConstant final : public IChart<T> {
public:
    explicit ChartConstant(T value) : _value(value) {}
    T Solve(float) const override { return _value; }

private:
    T _value;
};

/// The straight line through two points; it goes on beyond them.
class Chart3DLinear final : public IChart<glm::vec3> {
public:
    Chart3DLinear(glm::vec3 from, glm::vec3 to) : _from(from), _difference(to - from) {}
    glm::vec3 Solve(float p) const override { return _difference * p + _from; }

private:
    glm::vec3 _from;
    glm::vec3 _difference;
};

/// Charts laid end to end. Before the first piece all components of the answer are zero.
template <class T>
class ChartPieces final : public IChart<T> {
public:
    struct Piece {
        /// The progress at which the piece starts.
        float Threshold;
        std::shared_ptr<const IChart<T>> Chart;
    };

    ChartPieces() = default;
    explicit ChartPieces(std::vector<Piece> pieces) : _pieces(std::move(pieces)) {
        for (std::size_t i = 0; i < _pieces.size(); ++i)
            if (End(i) < _pieces[i].Threshold) throw ArgumentError("pieces are expected to be in ascending order");
    }

    T Solve(float p) const override {
        for (auto i = _pieces.size(); i-- > 0;) {
            const auto& [min, chart] = _pieces[i];
            if (p < min) continue;
            const float distance = End(i) - min;
            return chart->Solve(distance > 0 ? (p - min) / distance : 1);
        }
        return T{};
    }

private:
    float End(std::size_t index) const { return index + 1 < _pieces.size() ? _pieces[index + 1].Threshold : 1; }

    std::vector<Piece> _pieces;
};

/// Makes one piece for each segment of a polyline, as wide as the segment's share of the length.
template <class Tin, class Tout>
class ChartPieceBuilder {
public:
    using Factory = std::function<std::shared_ptr<const IChart<Tout>>(Tin p1, Tin p2)>;
    using Distance = std::function<float(Tin a, Tin b)>;

    ChartPieceBuilder(Factory factory, Distance distance)
        : _factory(std::move(factory)), _distance(std::move(distance)) {}

    ChartPieces<Tout> Build(std::span<const Tin> points) const {
        std::vector<typename ChartPieces<Tout>::Piece> pieces;
        float total = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            pieces.push_back({total, _factory(points[i - 1], points[i])});
            total += std::abs(_distance(points[i], points[i - 1]));
        }
        for (auto& piece : pieces) piece.Threshold = total > 0 ? piece.Threshold / total : 0;
        return ChartPieces<Tout>(std::move(pieces));
    }

private:
    Factory _factory;
    Distance _distance;
};

/// Positions along a polyline, at constant speed.
struct Chart3DLinearPieceBuilder : ChartPieceBuilder<glm::vec3, glm::vec3> {
    Chart3DLinearPieceBuilder();
};

/// The direction of each segment of a polyline.
struct ChartQuaternionPieceBuilder : ChartPieceBuilder<glm::vec3, glm::quat> {
    ChartQuaternionPieceBuilder();
};

/// The upright rotation that turns +Z to a direction; no rotation for a direction of no length.
glm::quat HeadingAlong(glm::vec3 direction);

} // namespace wardwell
