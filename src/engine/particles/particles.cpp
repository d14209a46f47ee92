/*
 * Simulates particles in the space of their object and draws them as models or as flat shapes that
 * face the camera. Beginning sets a clock that may start below zero; each update then ages and
 * moves the living particles, removes the expired ones and emits new ones. Drawing and the canvas
 * both take a particle's present size, angle and colour from the same calculation, which changes
 * nothing. The public controls act on the whole tree, while the simulation handles one component.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/models/model_asset.h"
#include "engine/models/model_library.h"
#include "engine/templates/template_fields.h"
#include "engine/world/draw_list.h"

namespace wardwell {
namespace {

constexpr std::size_t MostParticles = 500;

} // namespace

void Particles::Read(FieldReader& read) {
    _style.Read(read);
    // A loop plays at once unless `autoplay` says otherwise, so the style has to be read before
    // this default is taken.
    _playsAtOnce = _style.Loops;
    Json model;
    read("autoplay", _playsAtOnce)("model", model);
    // A plain string is short for an object that holds it under `use`.
    if (!model.is_null()) _model = &_models.Load(model.is_string() ? Json::object({{"use", model}}) : model);
}

// Passes over inactive objects and disabled components. The method is const but hands out mutable
// components, which is how the controls change them.
template <class Visit>
void Particles::ForEachInTree(const Visit& visit) const {
    Object().ForEachInTree([&](const SceneObject& object) {
        if (!object.ActiveInScene()) return;
        for (const auto& component : object.Components())
            if (auto* particles = dynamic_cast<Particles*>(component.get()); particles && particles->Enabled())
                visit(*particles);
    });
}

void Particles::Play() {
    ForEachInTree([](Particles& particles) { particles.Begin(); });
}

void Particles::Stop() {
    ForEachInTree([](Particles& particles) { particles._emitting = false; });
}

void Particles::Clear() {
    Stop();
    ForEachInTree([](Particles& particles) { particles._particles.clear(); });
}

bool Particles::IsAlive() const {
    bool alive = false;
    ForEachInTree([&](const Particles& particles) { alive |= particles._emitting || particles.Count() > 0; });
    return alive;
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (_playsAtOnce) Begin();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
}

void Particles::Begin() {
    if (_emitting) return;
    _emitting = _burstDue = true;
    _clock = -_style.Delay;
    _owed = 0;
    // Without a delay the burst appears in this very call, not a frame later. With a delay of 0.5
    // the clock stands at -0.5 and nothing comes yet.
    Emit(0);
}

void Particles::Update() {
    const float seconds = Time().Delta;
    if (!_particles.empty()) {
        // The exponential makes drag independent of the frame rate: two steps of 0.05 seconds keep
        // as much speed as one of 0.1.
        const float kept = std::exp(-_style.Drag * seconds);
        const Quat orbit = FromEuler({0, _style.Orbit * seconds, 0});
        for (Particle& particle : _particles) {
            particle.Age += seconds;
            // The velocity is turned together with the position, so the whole path goes round the
            // Y axis and not only the place.
            particle.Velocity = orbit * (particle.Velocity - WorldUp * (_style.Gravity * seconds)) * kept;
            particle.Position = orbit * particle.Position + particle.Velocity * seconds;
        }
        std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    }
    // Emission comes after the ageing, so new particles are first seen at age 0.
    if (_emitting) Emit(seconds);
}

void Particles::Emit(float seconds) {
    _clock += seconds;
    if (_clock < 0) return;
    if (std::exchange(_burstDue, false)) Spawn(_style.Burst);

    // At a rate of 20 and frames of 0.02 seconds, each frame earns 0.4: the third reaches 1.2,
    // sends out one particle and keeps 0.2. The cap bounds what a very long frame can earn.
    _owed = std::min(_owed + _style.Rate * seconds, static_cast<float>(MostParticles));
    Spawn(static_cast<int>(_owed));
    _owed -= std::floor(_owed);

    if (!_style.Loops) {
        // With no rate, emission ends right after the burst.
        _emitting = _style.Rate > 0 && _clock < _style.Duration;
    } else if (_clock >= _style.Duration) {
        // Keeps the time beyond the round, so loops do not drift: at a duration of 1, a clock of
        // 1.03 goes on from 0.03. The next burst waits for the next call, and rounds skipped by a
        // long frame bring no extra ones.
        _clock = std::fmod(_clock, _style.Duration);
        _burstDue = true;
    }
}

// Whatever exceeds the limit on living particles is dropped, not put off.
void Particles::Spawn(int count) {
    const auto within = [this](const Vec2& range) { return std::lerp(range.x, range.y, _random.Float(0, 1)); };
    const Vec2 eitherWay(-0.5f, 0.5f);
    for (; count > 0 && _particles.size() < MostParticles; --count) {
        _particles.push_back({
            .Position = Vec3{within(eitherWay), within(eitherWay), within(eitherWay)} * _style.Area,
            .Velocity = RandomDirection(),
            .Life = within(_style.Life),
            .Size = within(_style.Size),
            .Spin = within(_style.Spin),
            .Angle = _style.Spin == Vec2(0) ? 0 : within({0, 360}),
            .Paint = _style.Colors[_random.Integer(0, static_cast<int>(_style.Colors.size()))],
        });
        // Until here the velocity holds only a direction; the speed is drawn last.
        _particles.back().Velocity *= within(_style.Speed);
    }
}

Vec3 Particles::RandomDirection() {
    const Quat aim = LookRotation(_style.Direction);
    const Vec3 ahead(0, 0, 1);
    // The turn about Z comes after the aim, so a direction within the XY plane stays in it.
    if (_style.Flat) return FromEuler({0, 0, _random.Float(-_style.Spread, _style.Spread)}) * aim * ahead;

    // An even cosine spreads directions evenly over the cap of the cone.
    const float stray = glm::degrees(std::acos(_random.Float(std::cos(glm::radians(_style.Spread)), 1)));
    // Read from the right: tilt away from the axis, turn about it, then aim the axis along the
    // direction. For a spread of 60 the cosine lies between 0.5 and 1, so half the particles stay
    // within about 41 degrees.
    return aim * FromEuler({0, 0, _random.Float(0, 360)}) * FromEuler({stray, 0, 0}) * ahead;
}

ParticleLook Particles::LookOf(std::size_t index) const {
    const Particle& particle = _particles[index];
    const float time = particle.Age / particle.Life;
    return {particle.Position, particle.Size * _style.Grow.At(time), particle.Angle + particle.Spin * particle.Age,
            particle.Paint * Color{1, 1, 1, _style.Fade.At(time)}};
}

void Particles::Draw(DrawList& list) {
    if (_particles.empty()) return;
    Bounds cloud;
    for (const Particle& particle : _particles) cloud.Add(particle.Position);
    // The box is built from centres alone, so it needs room for the particles' own extent.
    const float margin = 2 * std::max(_style.Size.x, _style.Size.y);
    const Mat4& world = Object().WorldMatrix();
    if (!list.Visible({cloud.Min - margin, cloud.Max + margin}, world)) return;

    for (std::size_t index = 0; index < _particles.size(); ++index) {
        const ParticleLook look = LookOf(index);
        if (look.Size <= 0) continue;
        if (_model) {
            const Quat tumble = FromEuler({look.Angle * 0.6f, look.Angle, 0});
            const PiecePlace place{world * Compose(look.Position, tumble, Vec3(look.Size))};
            _model->Draw(list, {&place, 1});
        } else {
            DrawFlat(list, look);
        }
    }
}

void Particles::DrawFlat(DrawList& list, const ParticleLook& look) const {
    const Mat4& world = Object().WorldMatrix();
    const Vec3 center = TransformPoint(world, look.Position);
    const float angle = glm::radians(look.Angle);
    // The shape faces the camera, so it takes only a scale from the object, measured along the
    // object's Y axis.
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * (look.Size * glm::length(world[1]));
    const Vec3 right = list.Right() * turn.x + list.Up() * turn.y;
    const Vec3 up = list.Up() * turn.x - list.Right() * turn.y;

    Mesh& mesh = list.Billboards;
    const auto& outline = OutlineOf(_style.Form);
    const auto corners = static_cast<std::uint32_t>(outline.size());
    // A lighter middle gives a flat shape some body.
    const std::uint32_t middle =
        mesh.Add(MeshVertex::Unlit(center, WorldUp, Mix(look.Paint, {.A = look.Paint.A}, 0.35f)));
    MeshVertex rim = MeshVertex::Unlit(center, WorldUp, look.Paint);
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        rim.Position = center + right * outline[corner].x + up * outline[corner].y;
        // The remainder closes the fan: with four corners, the last triangle joins the middle,
        // corner 3 and corner 0.
        mesh.Indices.insert(mesh.Indices.end(), {middle, mesh.Add(rim), middle + 1 + (corner + 1) % corners});
    }
}

} // namespace wardwell
