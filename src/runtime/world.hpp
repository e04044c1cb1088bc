// The event-driven object world: kinds, instances, the frame cycle, rooms and snapshots.
#pragma once

#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/shape.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class Engine;
class Instance;
class World;

struct KindDef {
    std::string name;
    std::string image;  // default image
    std::string mask;   // a shape-only mask image, used instead of the drawn image for collisions
    std::string parent; // only for kinds that share a class (data kinds); otherwise the base class's kind
    double depth = 0;
    bool solid = false;
    bool persistent = false;
    bool visible = true;
    // Not of its class's parent kind although its class derives from it (one class carried by
    // kinds in and out of a group, changing in place between them).
    bool no_parent = false;
};

struct Collision {
    const struct Kind* other = nullptr;
    // A kind's class may declare a handler for a kind registered after it: resolved when the world starts.
    const struct Kind* const* other_slot = nullptr;
    // Or named, for a kind registered after this one's subsystem: resolved when the world starts.
    std::string other_name;
    std::function<void(Instance&, Instance&)> run;
};

namespace detail {
// One address per type: what a kind's data was registered as.
template <class T> inline constexpr char kTypeTag = 0;
} // namespace detail

// A registered kind. Game code asks it its name, its ancestry and its data; the rest is the
// world's bookkeeping.
struct Kind {
public:
    const std::string& name() const { return def.name; }
    int image() const { return default_image; } // what its objects start with; -1 for none
    bool is_a(const Kind& k) const
    {
        for (const Kind* c : chain)
            if (c == &k) return true;
        return false;
    }
    // The data registered with the kind, read as the type it was registered as; nullptr for a kind
    // registered without data. Reading it as any other type is a fault, never a reinterpretation.
    template <class T> const T* data_as() const
    {
        if (!data) return nullptr;
        if (data_type != &detail::kTypeTag<std::remove_cv_t<T>>)
            throw std::logic_error("kind " + name() + " holds data of another type than the one read");
        return static_cast<const T*>(data.get());
    }
    // Can this object carry the kind (its class is the kind's class or derives from it)?
    bool accepts(const Instance& i) const { return accepts_fn(i); }
    // A fresh, unplaced object of the kind's class (for tools that list its fields).
    std::unique_ptr<Instance> make() const { return make_fn(); }

private:
    friend class World;
    friend class Instance;
    template <class T> friend class KindBuilder;
    KindDef def;
    int index = 0; // place in the kind table: the order of the collision stage
    const Kind* parent = nullptr;
    std::vector<const Kind*> chain; // itself, then its ancestors
    int default_image = -1;         // can change while the program runs
    int mask_image = -1;
    std::function<std::unique_ptr<Instance>()> make_fn;
    std::function<bool(const Instance&)> accepts_fn;
    std::shared_ptr<const void> data;  // per-kind data of a shared class
    const void* data_type = nullptr;   // the type it was registered as
    const Kind** owner = nullptr;      // the class's own kind pointer, cleared with the world
    std::vector<Collision> own;        // handlers declared by this kind
    std::vector<Collision> collisions; // with the inherited ones, filled when the world starts
    std::vector<int> specific;         // by other kind's index: which collision applies, -1 none
};

struct Path {
    std::vector<std::pair<double, double>> points; // relative to the first point
    bool closed = false;
};

class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;
    virtual std::unique_ptr<Instance> clone() const = 0;

    // Identity: an id is never reused; order is the creation order every stage runs in.
    int64_t id = 0;
    uint64_t order = 0;
    const Kind* kind = nullptr;
    bool alive() const { return alive_; }
    bool is(const Kind& k) const { return kind && kind->is_a(k); }
    template <class T> bool is() const { return T::registered && is(*T::registered); }

    // Built-ins.
    double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;
    double gravity = 0, gravity_direction = 270, friction = 0;
    int image = -1;
    double frame = 0, image_speed = 1;
    double xscale = 1, yscale = 1, angle = 0;
    Color blend = kWhite;
    double alpha = 1;
    double depth = 0;
    bool visible = true, solid = false, persistent = false;
    int mask = -1; // collision image override; -1 uses the kind's mask or the current image
    // Path following, advanced in the motion stage.
    const Path* path = nullptr;
    double path_speed = 0, path_pos = 0, path_ox = 0, path_oy = 0;

    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void set_motion(double dir, double speed);
    void move_toward(double tx, double ty, double speed);
    void start_path(const Path* p, double speed);

    // Keeps the frame when the image does not change.
    void set_image(std::string_view name);
    void set_image(int id);
    int frame_count() const;
    int drawn_frame() const;

    void destroy();

    // Position tests with this instance's mask placed at (px, py).
    Shape shape_at(double px, double py) const;
    Shape shape() const { return shape_at(x, y); }
    Instance* meeting(double px, double py, const Kind& k) const;
    template <class T> T* meeting(double px, double py) const
    {
        return T::registered ? static_cast<T*>(meeting(px, py, *T::registered)) : nullptr;
    }
    Instance* meeting_any(double px, double py) const;
    bool free_at(double px, double py) const;
    // Steps 1 px at a time in a direction, stopping before a solid (or any instance with a mask);
    // no step when already touching one.
    void move_contact_solid(double dir, int max_steps);
    void move_contact_any(double dir, int max_steps);

    // Handlers, in frame order.
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_key_held() {}
    virtual void on_key_pressed() {}
    virtual void on_key_released() {}
    virtual void on_mouse() {}
    virtual void on_pointer_held_over() {}
    virtual void on_click() {}
    virtual void on_step() {}
    virtual void on_outside_room() {}
    virtual void on_end_step() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_overlay() {}
    virtual void on_destroy() {}

    void draw_self() const;
    virtual void fields(Fields& f);

private:
    friend class World;
    bool alive_ = true;
    double dir_memo_ = 0; // the direction a stopped instance keeps
};

// A kind's class: gives it its kind identity and a deep copy for snapshots.
template <class T, class Base = Instance> class Object : public Base {
public:
    using Base_t = Base;
    inline static const Kind* registered = nullptr;
    std::unique_ptr<Instance> clone() const override
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

struct Placement {
    std::string kind;
    double x = 0, y = 0, xscale = 1, yscale = 1;
};

struct Room {
    std::string name;
    int index = 0;
    int w = 528, h = 296;
    std::vector<Placement> placed;
    Room& place(std::string kind, double x, double y, double xscale = 1, double yscale = 1)
    {
        placed.push_back({std::move(kind), x, y, xscale, yscale});
        return *this;
    }
};

template <class T> class KindBuilder {
public:
    KindBuilder(World& w, Kind& k) : world_(w), kind_(k) {}
    template <class O> KindBuilder& collides(void (T::*fn)(O&));
    // For an other kind known only by name (a data kind, or a kind of a later subsystem); the
    // handler sees it as class O, which the other kind's class must derive from.
    template <class O> KindBuilder& collides(std::string_view other, void (T::*fn)(O&));
    Kind& kind() { return kind_; }

private:
    World& world_;
    Kind& kind_;
};

class World {
public:
    explicit World(Engine& e) : engine_(e) {}
    ~World();
    Engine& engine() { return engine_; }

    // ---- the kind table, in collision order
    template <class T> KindBuilder<T> add(KindDef def);
    // Several kinds of one class, told apart by their data: a table row that outlives the world,
    // or data the kind owns. The data's type is kept with it; a class that reads its kind's data
    // names that type as `kind_data`, and registering data of another type with it does not build.
    template <class T, class D> KindBuilder<T> add_data(KindDef def, const D& data);
    template <class T, class D> KindBuilder<T> add_data(KindDef def, std::shared_ptr<D> data);
    template <class T> KindBuilder<T> add_data(KindDef def, std::nullptr_t);
    const Kind* kind(std::string_view name) const;
    const Kind& kind_or_throw(std::string_view name) const;
    const std::vector<std::unique_ptr<Kind>>& kinds() const { return kinds_; }
    void set_default_image(const Kind& k, std::string_view image);
    const Path* add_path(std::string name, Path p);
    const Path* path(std::string_view name) const;

    // ---- rooms
    Room& add_room(std::string name);
    Room* room(std::string_view name);
    const Room& current_room() const { return *rooms_[room_]; }
    const std::vector<std::unique_ptr<Room>>& rooms() const { return rooms_; }
    // The room before the current one in the room order.
    const Room* previous_room() const { return room_ > 0 ? rooms_[room_ - 1].get() : nullptr; }
    void goto_room(std::string_view name); // at the end of the frame; the last request wins
    // Creates the persistent instances, then enters the first room.
    void start(std::function<void(World&)> startup = {});

    // ---- instances
    Instance* create(const Kind& k, double x, double y);
    Instance* create(std::string_view kind, double x, double y) { return create(kind_or_throw(kind), x, y); }
    template <class T> T* create(double x, double y) { return static_cast<T*>(create(*T::registered, x, y)); }
    void destroy(Instance& inst);
    void destroy_all(const Kind& k);
    template <class T> void destroy_all()
    {
        if (T::registered) destroy_all(*T::registered);
    }
    // Called as each instance is made (created or placed by a room), just before its creation
    // handler runs: for tools and tests that follow what a game makes. One per world.
    void watch_creations(std::function<void(Instance&)> fn) { creation_watch_ = std::move(fn); }
    // Changes the kind in place, keeping every field; optionally runs the new kind's creation handler.
    void change_kind(Instance& inst, const Kind& k, bool run_create);

    Instance* find(int64_t id) const;
    template <class T> T* find_as(int64_t id) const
    {
        Instance* i = find(id);
        return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
    }
    Instance* first(const Kind& k) const;
    template <class T> T* first() const
    {
        return T::registered ? static_cast<T*>(first(*T::registered)) : nullptr;
    }
    int count(const Kind& k) const;
    template <class T> int count() const { return T::registered ? count(*T::registered) : 0; }
    bool exists(const Kind& k) const { return first(k) != nullptr; }
    template <class T> bool exists() const { return first<T>() != nullptr; }
    Instance* nearest(const Kind& k, double px, double py) const;
    // Runs fn as every instance of the kind, in creation order; the list is fixed when the block
    // starts, and instances removed meanwhile are skipped.
    void each(const Kind& k, const std::function<void(Instance&)>& fn) const;
    template <class T, class F> void each(F&& fn) const
    {
        if (!T::registered) return;
        for (Instance* i : members_copy(*T::registered))
            if (i->alive()) fn(*static_cast<T*>(i));
    }
    std::vector<Instance*> all() const; // live instances, creation order

    // Overlap of a mask placed somewhere against live instances of a kind (self excluded).
    Instance* meeting(const Shape& s, const Kind& k, const Instance* self) const;
    Instance* meeting_any(const Shape& s, const Instance* self) const;
    bool solid_at(const Shape& s, const Instance* self) const;
    Instance* instance_at(double px, double py, const Kind& k) const;

    // ---- snapshots
    void save_snapshot(const std::string& name);
    void restore_snapshot(const std::string& name); // at the end of the frame
    bool has_snapshot(const std::string& name) const { return snapshots_.count(name) != 0; }

    // ---- the frame
    void step();
    int64_t frame() const { return frame_; }
    int fps() const { return fps_; }
    void set_fps(int fps) { fps_ = fps > 0 ? fps : 1; }
    void end_program() { quit_ = true; }
    bool ended() const { return quit_; }

    const Shape shape_of(const Instance& i) const { return i.shape(); }
    std::vector<Instance*> members_copy(const Kind& k) const;

private:
    template <class T> friend class KindBuilder;
    Kind& register_kind(KindDef def, const Kind* parent_hint);
    template <class T> Kind& register_class(KindDef def);
    void finalize_kinds();
    Instance* insert(std::unique_ptr<Instance> inst, const Kind& k, double x, double y, bool run_create,
                     const Placement* p = nullptr);
    void add_to_lists(Instance* i, const Kind& k);
    void remove_from_lists(Instance* i, const Kind& k);
    void discard_room_instances();
    void enter_room(int index);
    void apply_restore(const std::string& name);
    void compact();
    void run_collisions();
    void run_motion();
    void draw_all();

    Engine& engine_;
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::string, Kind*> kind_names_;
    std::map<std::string, std::unique_ptr<Path>, std::less<>> paths_;
    std::vector<std::unique_ptr<Room>> rooms_;
    int room_ = 0;
    std::vector<std::unique_ptr<Instance>> instances_; // creation order; dead ones until the frame ends
    std::vector<std::unique_ptr<Instance>> graveyard_;
    std::vector<std::vector<Instance*>> members_; // by kind index, derived kinds included
    std::unordered_map<int64_t, Instance*> by_id_;
    struct Snapshot {
        int room = 0;
        std::vector<std::unique_ptr<Instance>> instances;
    };
    std::map<std::string, Snapshot> snapshots_;
    std::function<void(Instance&)> creation_watch_;
    int64_t next_id_ = 100001;
    uint64_t next_order_ = 1;
    int64_t frame_ = 0;
    int fps_ = 30;
    bool quit_ = false;
    bool started_ = false;
    int pending_room_ = -1;
    std::string pending_restore_;
    bool pending_is_restore_ = false;
    bool pending_any_ = false;
};

// ---- templates

template <class T> Kind& World::register_class(KindDef def)
{
    const Kind* parent = nullptr;
    if (def.parent.empty()) {
        using Base = typename T::Base_t;
        if constexpr (!std::is_same_v<Base, Instance>) parent = Base::registered;
    }
    Kind& k = register_kind(std::move(def), parent);
    k.make_fn = [] { return std::make_unique<T>(); };
    k.accepts_fn = [](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; };
    return k;
}

template <class T> KindBuilder<T> World::add(KindDef def)
{
    Kind& k = register_class<T>(std::move(def));
    T::registered = &k;
    k.owner = &T::registered;
    return KindBuilder<T>(*this, k);
}

template <class T, class D> KindBuilder<T> World::add_data(KindDef def, std::shared_ptr<D> data)
{
    using Data = std::remove_cv_t<D>;
    static_assert(!std::is_void_v<Data>, "give the data with its own type, not as void");
    if constexpr (requires { typename T::kind_data; })
        static_assert(std::is_same_v<typename T::kind_data, Data>,
                      "this class reads its kind's data as kind_data");
    Kind& k = register_class<T>(std::move(def));
    k.data_type = &detail::kTypeTag<Data>;
    k.data = std::move(data);
    return KindBuilder<T>(*this, k);
}

template <class T, class D> KindBuilder<T> World::add_data(KindDef def, const D& data)
{
    // Not owned: the aliasing pointer keeps no count.
    return add_data<T>(std::move(def), std::shared_ptr<const D>(std::shared_ptr<const D>{}, &data));
}

template <class T> KindBuilder<T> World::add_data(KindDef def, std::nullptr_t)
{
    return KindBuilder<T>(*this, register_class<T>(std::move(def)));
}

template <class T> template <class O> KindBuilder<T>& KindBuilder<T>::collides(void (T::*fn)(O&))
{
    kind_.own.push_back({nullptr, &O::registered, {}, [fn](Instance& a, Instance& b) {
                             (static_cast<T&>(a).*fn)(static_cast<O&>(b));
                         }});
    return *this;
}

template <class T>
template <class O>
KindBuilder<T>& KindBuilder<T>::collides(std::string_view other, void (T::*fn)(O&))
{
    const Kind* o = world_.kind(other);
    kind_.own.push_back({o, nullptr, o ? std::string() : std::string(other),
                         [fn](Instance& a, Instance& b) { (static_cast<T&>(a).*fn)(static_cast<O&>(b)); }});
    return *this;
}

} // namespace rt
