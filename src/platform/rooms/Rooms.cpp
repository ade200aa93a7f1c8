// The game's room client, and the stage that ties it to the running world.
#include "platform/rooms/Link.h"
#include "platform/rooms/NetView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomStage.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Model.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

void Observe(NetObserver& observer, NetStream& stream) {
    try {
        observer.OnRoomServiceSerializeView(stream);
        // A bad packet is a peer's fault, and the next packet is read afresh.
        // NOLINTNEXTLINE(bugprone-empty-catch)
    } catch (const BadPacket&) {
    }
}

class WorldStage : public RoomStage {
public:
    Handle<Object> ObjectOf(ViewId view) const {
        const auto found = objects_.find(view);
        return found == objects_.end() ? nullptr : found->second;
    }

private:
    void Notify(const std::function<void(RoomListener&)>& notification) override {
        World::ForEach<RoomListener>(notification);
    }

    void LoadScene(const std::string& scene) override {
        lastLoadingFrame_ = Time::FrameCount();
        // The name may come from a peer.
        if (Scenes::Exists(scene)) Scenes::Load(scene);
    }

    bool HasSceneStarted() override {
        if (Scenes::Loading()) lastLoadingFrame_ = Time::FrameCount();
        // A scene arrives at the end of a frame, and starts after the next frame's messages.
        return Time::FrameCount() > lastLoadingFrame_ + 1;
    }

    bool CreateObject(const RoomWire::Spawn& spawn, bool isMine) override {
        if (!isMine && !HasModel(spawn.path)) return false;
        const Handle<Object> object = Instantiate(spawn.path, {spawn.position, spawn.rotation}, [&](Object& root) {
            root.Add<NetView>(spawn.view, isMine, spawn.data);
        });
        objects_[spawn.view] = object;
        return static_cast<bool>(object);
    }

    void DestroyObject(ViewId view) override {
        if (const Handle<Object> object = ObjectOf(view)) object->Destroy();
        objects_.erase(view);
    }

    void Serialize(ViewId view, NetStream& stream) override {
        // An object's first packet can come in the same batch as its creation.
        World::RunPendingStarts();
        const Handle<Object> object = ObjectOf(view);
        if (!object) return;
        for (Component* component : std::vector(object->Components())) {
            auto* observer = dynamic_cast<NetObserver*>(component);
            if (observer && component->Ready()) Shielded(component->ClassName(), [&] { Observe(*observer, stream); });
        }
    }

    std::map<ViewId, Handle<Object>> objects_;
    std::int64_t lastLoadingFrame_ = 0;
};

struct GameRooms {
    GameRooms() {
        Loop::Attach(Loop::Phase::Messages, [this] { client.Update(); });
        Loop::Attach(Loop::Phase::End, [this] { client.SendStreams(); });
    }

    WorldStage stage;
    Dialer dialer = LocalDialer(Time::Real);
    RoomClient client{stage, [this] { return dialer(); }, Time::Real};
};

GameRooms& Instance() {
    static GameRooms rooms;
    return rooms;
}

}  // namespace

RoomClient& Rooms() { return Instance().client; }

void UseRoomServer(Dialer dialer) { Instance().dialer = std::move(dialer); }

Handle<Object> InstantiateNetworked(const std::string& path, Vec3 position, Quat rotation, NetValues data) {
    const std::optional<ViewId> view = Rooms().CreateObject(path, position, rotation, std::move(data));
    return view ? Instance().stage.ObjectOf(*view) : nullptr;
}

}  // namespace kestrune
