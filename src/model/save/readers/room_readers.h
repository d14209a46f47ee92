/*
 * Gives the load a typed view of the saved rooms. The container lists them and bounds their
 * number, and each entry is then asked for its concrete decoder. A saved room carries no separate
 * kind field: the entry looks for the key that names a config and reinterprets the same object as
 * that kind, whose ConfigId reads the very key that chose it.
 */
#pragma once

#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/readers/document_reader.h"

namespace wardwell {

/// Reads a cabinet.
struct CabinetEntityDecoder_v1 final : DocumentReader<ICabinetEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigId() const override { return ReadKey("CabinetConfig"); }
    int DeviceCount() const override { return ReadDeviceCount("DeviceCount"); }
    int Level() const override { return ReadLevel("Level"); }
    int TimerUpgradeLevel() const override { return ReadLevel("TimerUpgradeLevel"); }
};
using CabinetEntityDecoderFactory = DecoderFactory<CabinetEntityDecoder_v1>;

/// Reads a reception.
struct ReceptionEntityDecoder_v1 final : DocumentReader<IReceptionEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigId() const override { return ReadKey("ReceptionConfig"); }
};
using ReceptionEntityDecoderFactory = DecoderFactory<ReceptionEntityDecoder_v1>;

/// Reads a drug store.
struct DrugStoreEntityDecoder_v1 final : DocumentReader<IDrugStoreEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigId() const override { return ReadKey("DrugStoreConfig"); }
    std::int64_t StartAt() const override { return ReadTime("StartAt"); }
    std::int64_t DoneAt() const override { return ReadTime("DoneAt"); }
};
using DrugStoreEntityDecoderFactory = DecoderFactory<DrugStoreEntityDecoder_v1>;

/// Reads a parking.
struct ParkingEntityDecoder_v1 final : DocumentReader<IParkingEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigId() const override { return ReadKey("ParkingConfig"); }
    int DeviceCount() const override { return ReadDeviceCount("DeviceCount"); }
};
using ParkingEntityDecoderFactory = DecoderFactory<ParkingEntityDecoder_v1>;

/// Reads a construction frame.
struct FrameEntityDecoder_v1 final : DocumentReader<IFrameEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigId() const override { return ReadKey("FrameConfig"); }
    // The frame's keys carry the prefix "FrameEntity", unlike the plain "StartAt" of a drug store,
    // so the two are not interchangeable.
    std::int64_t StartAt() const override { return ReadTime("FrameEntityStartAt"); }
    // Decodes the list anew on every call and returns it by value, so a caller that needs it
    // repeatedly should keep the result.
    std::vector<std::string> BoostsId() const override {
        std::vector<std::string> boosts;
        Data().DecodeList("FrameEntityBoostsId", boosts);
        return boosts;
    }
};
using FrameEntityDecoderFactory = DecoderFactory<FrameEntityDecoder_v1>;

/// Recognises a room's kind by the key that names its config.
struct RoomEntityDecoder_v1 final : DocumentReader<IRoomEntityDecoder> {
    using DocumentReader::DocumentReader;

    // The first key found wins, so an object with both "CabinetConfig" and "FrameConfig" reads as
    // a cabinet. One with only "DrugStoreConfig" fails the first two tests and becomes a drug
    // store at the third. A new kind of room needs a test here, and a line in AddRoom of
    // saved_rows.cpp to have its config row checked.
    std::unique_ptr<IConcreteRoomDecoder> ConcreteRoomDecoder() const override {
        if (Data().Has("CabinetConfig")) return Recast<CabinetEntityDecoderFactory>();
        if (Data().Has("ReceptionConfig")) return Recast<ReceptionEntityDecoderFactory>();
        if (Data().Has("DrugStoreConfig")) return Recast<DrugStoreEntityDecoderFactory>();
        if (Data().Has("ParkingConfig")) return Recast<ParkingEntityDecoderFactory>();
        if (Data().Has("FrameConfig")) return Recast<FrameEntityDecoderFactory>();
        // Throwing instead of returning nullptr lets callers such as RowsNamedBy dereference the
        // result without a test.
        throw Error("Can't decode room");
    }
};
using RoomEntityDecoderFactory = DecoderFactory<RoomEntityDecoder_v1>;

/// Reads the list of rooms.
struct RoomContainerDecoder_v1 final : DocumentReader<IRoomContainerDecoder> {
    using DocumentReader::DocumentReader;

    DecoderList<IRoomEntityDecoder> Rooms() const override {
        auto rooms = Parts<RoomEntityDecoderFactory>("Rooms");
        // The size is unsigned and the limit signed; cmp_greater compares their true values
        // without converting either. The limit itself is allowed: 1,000 rooms pass and 1,001
        // throw.
        if (std::cmp_greater(rooms.size(), SaveLimits::RoomCount.Max))
            throw ArgumentOutOfRangeError(
                Format("{0} lists {1} rooms, more than any building holds", Data().PathOf("Rooms"), rooms.size()));
        return rooms;
    }
};
using RoomContainerDecoderFactory = DecoderFactory<RoomContainerDecoder_v1>;

} // namespace wardwell
