#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/save/decoders/decoder_list.h"

namespace wardwell {

/// A saved room of one of the kinds below.
class IConcreteRoomDecoder {
public:
    virtual ~IConcreteRoomDecoder() = default;
    virtual std::string ConfigId() const = 0;
};

/// A saved cabinet.
class ICabinetEntityDecoder : public IConcreteRoomDecoder {
public:
    virtual int DeviceCount() const = 0;
    virtual int Level() const = 0;
    virtual int TimerUpgradeLevel() const = 0;
};

/// A saved reception.
class IReceptionEntityDecoder : public IConcreteRoomDecoder {};

/// A saved drug store.
class IDrugStoreEntityDecoder : public IConcreteRoomDecoder {
public:
    virtual std::int64_t StartAt() const = 0;
    virtual std::int64_t DoneAt() const = 0;
};

/// A saved parking.
class IParkingEntityDecoder : public IConcreteRoomDecoder {
public:
    virtual int DeviceCount() const = 0;
};

/// A saved construction frame.
class IFrameEntityDecoder : public IConcreteRoomDecoder {
public:
    virtual std::vector<std::string> BoostsId() const = 0;
    virtual std::int64_t StartAt() const = 0;
};

/// A saved room whose kind is yet to be recognised.
class IRoomEntityDecoder {
public:
    virtual ~IRoomEntityDecoder() = default;
    virtual std::unique_ptr<IConcreteRoomDecoder> ConcreteRoomDecoder() const = 0;
};

/// The saved rooms.
class IRoomContainerDecoder {
public:
    virtual ~IRoomContainerDecoder() = default;
    virtual DecoderList<IRoomEntityDecoder> Rooms() const = 0;
};

} // namespace wardwell
