/*
 * Runs a room of instances: registers kinds, creates and destroys instances, answers collision
 * queries and plays one frame per step(). Kinds are registered first, and start() settles their
 * inheritance before entering the first room. instances_ owns the objects in creation order, while
 * members_ lists the living ones per kind, descendants included. A destroyed instance leaves the
 * lists at once, but its memory stays until compact(), so loops and raw pointers last through the
 * frame's handlers. Room changes and snapshot restores are only noted when asked for, and step()
 * applies them after drawing.
 */
#include "runtime/world.hpp"

#include "runtime/engine.hpp"
#include "runtime/math.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rt {

// ================================================================ Instance

double Instance::speed() const
{
    return std::hypot(hspeed, vspeed);
}

double Instance::direction() const
{
    // A zero vector has no angle, so a standing instance reports the direction it last had. That
    // is what lets set_speed() start it off again the same way after a stop.
    if (hspeed == 0 && vspeed == 0) return dir_memo_;
    return point_direction(0, 0, hspeed, vspeed);
}

void Instance::set_speed(double s)
{
    set_motion(direction(), s);
}

void Instance::set_direction(double d)
{
    // At speed 0 this leaves hspeed and vspeed at 0 and changes only the remembered direction,
    // which a later set_speed() picks up.
    set_motion(d, speed());
}

void Instance::set_motion(double dir, double s)
{
    // Stored even when s is 0, since the speed components can no longer tell the direction then.
    dir_memo_ = wrap_degrees(dir);
    hspeed = lengthdir_x(s, dir);
    vspeed = lengthdir_y(s, dir);
}

void Instance::move_toward(double tx, double ty, double s)
{
    set_motion(point_direction(x, y, tx, ty), s);
}

void Instance::start_path(const Path* p, double s)
{
    path = p;
    path_speed = s;
    // path_pos is a distance travelled along the route, not a point index. The offset below shifts
    // the route so that its first point lies where the instance stands: at (100, 50) with a first
    // point of (20, 10) it is (80, 40). A null path ends path movement, and run_motion() goes back
    // to hspeed and vspeed.
    path_pos = 0;
    if (p && !p->points.empty()) {
        path_ox = x - p->points.front().first;
        path_oy = y - p->points.front().second;
    }
}

void Instance::set_image(std::string_view name)
{
    set_image(Engine::current()->assets.image_id(name));
}

void Instance::set_image(int id)
{
    // Setting the image already shown keeps the frame, so a handler may do this in every step
    // without freezing the animation on frame 0.
    if (id == image) return;
    image = id;
    frame = 0;
}

int Instance::frame_count() const
{
    const Image* img = Engine::current()->assets.image(image);
    return img ? img->frame_count() : 0;
}

int Instance::drawn_frame() const
{
    int n = frame_count();
    if (n <= 0) return 0;
    int f = floor_int(frame);
    if (f >= 0 && f < n) return f; // spares the division on every shape
    // C++ remainders take the sign of the dividend, so negative frames need the extra n. With 4
    // frames, frame -0.5 floors to -1, -1 % 4 is -1, and the result is 3.
    f %= n;
    return f < 0 ? f + n : f;
}

void Instance::destroy()
{
    Engine::current()->world.destroy(*this);
}

Shape Instance::shape_at(double px, double py) const
{
    const Assets& a = Engine::current()->assets;
    // The instance's own mask wins, then the mask of its kind, then the image it shows. An id
    // below 0 means not set.
    int img = mask >= 0 ? mask : (kind && kind->mask_image >= 0 ? kind->mask_image : image);
    const Image* im = a.image(img);
    // An instance without a mask gets an empty shape, which overlaps nothing: it is left out of
    // collisions, and free_at() is true for it everywhere.
    if (!im || im->masks.empty()) return {};
    // A shape-only mask has one frame; the drawn image's mask follows the drawn frame.
    int f = img == image ? drawn_frame() : 0;
    // An image may have fewer masks than frames; the first mask then serves the frames beyond the
    // last one.
    if (f >= static_cast<int>(im->masks.size())) f = 0;
    return place(&im->masks[f], px, py, im->origin_x, im->origin_y, xscale, yscale, angle);
}

Instance* Instance::meeting(double px, double py, const Kind& k) const
{
    // The shape is built at the asked position while x and y stay as they are, so a move can be
    // tried before it is made. Passing this keeps the instance from meeting itself where it stands
    // now.
    return Engine::current()->world.meeting(shape_at(px, py), k, this);
}

Instance* Instance::meeting_any(double px, double py) const
{
    return Engine::current()->world.meeting_any(shape_at(px, py), this);
}

bool Instance::free_at(double px, double py) const
{
    return !Engine::current()->world.solid_at(shape_at(px, py), this);
}

void Instance::move_contact_solid(double dir, int max_steps)
{
    // An instance that already overlaps a solid stays put. Otherwise it advances one pixel at a
    // time and stops at the last free position, so at most max_steps pixels are covered and a
    // max_steps of 0 or less moves nothing.
    if (!free_at(x, y)) return;
    double dx = lengthdir_x(1, dir), dy = lengthdir_y(1, dir);
    for (int i = 0; i < max_steps; ++i) {
        if (!free_at(x + dx, y + dy)) return;
        x += dx;
        y += dy;
    }
}

void Instance::move_contact_any(double dir, int max_steps)
{
    // Same walk as move_contact_solid(), but any living instance with a mask stops it, solid or
    // not.
    if (meeting_any(x, y)) return;
    double dx = lengthdir_x(1, dir), dy = lengthdir_y(1, dir);
    for (int i = 0; i < max_steps; ++i) {
        if (meeting_any(x + dx, y + dy)) return;
        x += dx;
        y += dy;
    }
}

void Instance::draw_self() const
{
    Engine::current()->draw.image(image, drawn_frame(), x, y, xscale, yscale, angle, blend, alpha);
}

void Instance::fields(Fields& f)
{
    f.field("id", id);
    f.field("x", x);
    f.field("y", y);
    f.field("xprevious", xprevious);
    f.field("yprevious", yprevious);
    f.field("hspeed", hspeed);
    f.field("vspeed", vspeed);
    f.field("gravity", gravity);
    f.field("gravity_direction", gravity_direction);
    f.field("friction", friction);
    f.field("image", image);
    f.field("frame", frame);
    f.field("image_speed", image_speed);
    f.field("xscale", xscale);
    f.field("yscale", yscale);
    f.field("angle", angle);
    // The colour goes through an int that is copied back afterwards, so the same call works
    // whether the visitor reads the value or replaces it.
    int b = static_cast<int>(blend);
    f.field("blend", b);
    blend = static_cast<Color>(b);
    f.field("alpha", alpha);
    f.field("depth", depth);
    f.field("visible", visible);
    f.field("solid", solid);
    f.field("path_pos", path_pos);
    f.field("path_speed", path_speed);
}

// ================================================================ kinds

World::~World()
{
    // A class's kind pointer must not outlive the world that made it: the next game in the same
    // process may not register that kind at all.
    for (auto& k : kinds_)
        if (k->owner && *k->owner == k.get()) *k->owner = nullptr;
}

Kind& World::register_kind(KindDef def, const Kind* parent_hint)
{
    if (kind_names_.count(def.name)) throw std::logic_error("kind registered twice: " + def.name);
    auto k = std::make_unique<Kind>();
    k->index = static_cast<int>(kinds_.size());
    // A parent given by name wins, then no_parent, then the hint. The named parent must be
    // registered already, which puts it earlier in kinds_; finalize_kinds() relies on that order.
    // This has to read def before the next line moves it away.
    k->parent = !def.parent.empty() ? &kind_or_throw(def.parent) : def.no_parent ? nullptr : parent_hint;
    k->def = std::move(def);
    // The chain runs from the kind itself up to its root ancestor. Nearest first matters:
    // finalize_kinds() takes the first match as the most specific handler.
    k->chain.push_back(k.get());
    for (const Kind* p = k->parent; p; p = p->parent) k->chain.push_back(p);
    // The id may still be -1 here when the art is registered later; finalize_kinds() looks the
    // name up again.
    k->default_image = k->def.image.empty() ? (k->parent ? k->parent->default_image : -1)
                                            : engine_.assets.image_id(k->def.image);
    k->mask_image =
        k->def.mask.empty() ? (k->parent ? k->parent->mask_image : -1) : engine_.assets.image_id(k->def.mask);
    // Derived kinds inherit the solid flag.
    if (k->parent && k->parent->def.solid) k->def.solid = true;
    Kind& ref = *k;
    kind_names_.emplace(ref.def.name, k.get());
    kinds_.push_back(std::move(k));
    // members_ grows in step with kinds_, because a kind's index selects its entry in both.
    members_.emplace_back();
    return ref;
}

const Kind* World::kind(std::string_view name) const
{
    auto it = kind_names_.find(std::string(name));
    return it == kind_names_.end() ? nullptr : it->second;
}

const Kind& World::kind_or_throw(std::string_view name) const
{
    const Kind* k = kind(name);
    if (!k) throw std::logic_error("unknown kind: " + std::string(name));
    return *k;
}

void World::set_default_image(const Kind& k, std::string_view image)
{
    // Kinds are handed out as const, hence the cast. Instances that exist keep their image, and so
    // do child kinds that already copied a valid image id from this one at registration.
    const_cast<Kind&>(k).default_image = engine_.assets.image_id(image);
}

const Path* World::add_path(std::string name, Path p)
{
    auto& slot = paths_[name];
    // Instances hold plain Path pointers, so a name may only be reused once nothing follows the
    // path it replaces.
    slot = std::make_unique<Path>(std::move(p));
    return slot.get();
}

const Path* World::path(std::string_view name) const
{
    auto it = paths_.find(name);
    return it == paths_.end() ? nullptr : it->second.get();
}

void World::finalize_kinds()
{
    // Images and masks a kind names must exist by now (art may be added after a kind registers):
    // a missing one would make an invisible instance that never collides.
    std::string missing;
    for (auto& k : kinds_) {
        auto resolve = [&](const std::string& name, int& id, int inherited, const char* what) {
            if (name.empty()) {
                // An unnamed image or mask comes from the parent. Parents come earlier in kinds_,
                // so the inherited id has been resolved by the time a child asks for it.
                if (id < 0) id = inherited;
                return;
            }
            if (id < 0) id = engine_.assets.image_id(name);
            // Names are gathered rather than thrown one by one, so a single error lists all the
            // art that is missing.
            if (id < 0) missing += "\n  " + k->name() + ": " + what + " " + name;
        };
        resolve(k->def.image, k->default_image, k->parent ? k->parent->default_image : -1, "image");
        resolve(k->def.mask, k->mask_image, k->parent ? k->parent->mask_image : -1, "mask");
    }
    if (!missing.empty()) throw std::logic_error("kinds name art that is not registered:" + missing);
    for (auto& k : kinds_)
        for (Collision& c : k->own) {
            // The slot is read only now, when registration is over, so a kind can declare a
            // collision with one registered after it. A name is the second way to give the other
            // kind, and having neither resolve is an error.
            if (c.other_slot) c.other = *c.other_slot;
            if (!c.other && !c.other_name.empty()) c.other = kind(c.other_name);
            if (!c.other)
                throw std::logic_error("kind " + k->name() + " collides with a kind never registered");
        }
    // Parents come before children in the table, so each inherits an already resolved list.
    for (auto& k : kinds_) {
        // Own handlers come first, then those of the parent that target no kind handled here. The
        // parent's list is already flattened, so handlers of more distant ancestors arrive through
        // it.
        k->collisions = k->own;
        if (k->parent)
            for (const Collision& c : k->parent->collisions) {
                bool overridden = std::any_of(k->own.begin(), k->own.end(),
                                              [&](const Collision& o) { return o.other == c.other; });
                if (!overridden) k->collisions.push_back(c);
            }
    }
    for (auto& k : kinds_) {
        if (k->collisions.empty()) continue;
        // specific maps the index of another kind to a position in collisions, -1 for no handler.
        // If Brick and Gate derive from Wall and this kind handles Wall and Gate, then Brick maps
        // to the Wall handler and Gate to its own.
        k->specific.assign(kinds_.size(), -1);
        // For each other kind the handler of its nearest ancestor applies: the most specific one.
        for (auto& o : kinds_)
            for (const Kind* anc : o->chain) {
                auto it = std::find_if(k->collisions.begin(), k->collisions.end(),
                                       [&](const Collision& c) { return c.other == anc; });
                if (it != k->collisions.end()) {
                    k->specific[o->index] = static_cast<int>(it - k->collisions.begin());
                    break;
                }
            }
    }
}

// ================================================================ rooms

Room& World::add_room(std::string name)
{
    auto r = std::make_unique<Room>();
    r->name = std::move(name);
    r->index = static_cast<int>(rooms_.size());
    rooms_.push_back(std::move(r));
    return *rooms_.back();
}

Room* World::room(std::string_view name)
{
    for (auto& r : rooms_)
        if (r->name == name) return r.get();
    return nullptr;
}

void World::goto_room(std::string_view name)
{
    Room* r = room(name);
    if (!r) return;
    // Only noted here: handlers may call this in the middle of a loop over instances_, so the
    // change waits for the end of step(). The last request of a frame wins, a restore included,
    // and an unknown name is ignored.
    pending_room_ = r->index;
    pending_is_restore_ = false;
    pending_any_ = true;
}

void World::start(std::function<void(World&)> startup)
{
    // Kinds must be settled before anything is created, since instances take their image from
    // them. Entering room 0 afterwards discards what startup created unless it is persistent.
    finalize_kinds();
    started_ = true;
    if (startup) startup(*this);
    if (!rooms_.empty()) enter_room(0);
}

void World::discard_room_instances()
{
    for (auto& i : instances_)
        if (i->alive_ && !i->persistent) {
            // Leaving a room does not run on_destroy. The objects are only marked dead and dropped
            // from the lookups; compact() frees them later.
            i->alive_ = false;
            by_id_.erase(i->id);
        }
    for (auto& list : members_) std::erase_if(list, [](Instance* i) { return !i->alive_; });
}

void World::enter_room(int index)
{
    discard_room_instances();
    room_ = index;
    // Copy: a create handler may register nothing new, but keep the loop independent of the room.
    std::vector<Placement> placed = rooms_[index]->placed;
    for (const Placement& p : placed) {
        const Kind& k = kind_or_throw(p.kind);
        insert(k.make(), k, p.x, p.y, true, &p);
    }
}

// ================================================================ instances

Instance* World::insert(std::unique_ptr<Instance> inst, const Kind& k, double px, double py, bool run_create,
                        const Placement* p)
{
    Instance* i = inst.get();
    // All fields and lists are filled in before on_create runs, so that handler sees the placed
    // position and scale, can override the kind's defaults and can already be found by others. It
    // may even destroy the instance: the returned pointer stays valid until compact().
    i->id = next_id_++;
    i->order = next_order_++;
    i->kind = &k;
    i->x = i->xprevious = i->xstart = px;
    i->y = i->yprevious = i->ystart = py;
    i->image = k.default_image;
    i->frame = 0;
    i->depth = k.def.depth;
    i->visible = k.def.visible;
    i->solid = k.def.solid;
    i->persistent = k.def.persistent;
    if (p) {
        i->xscale = p->xscale;
        i->yscale = p->yscale;
    }
    instances_.push_back(std::move(inst));
    by_id_[i->id] = i;
    add_to_lists(i, k);
    if (creation_watch_) creation_watch_(*i);
    if (run_create) i->on_create();
    return i;
}

Instance* World::create(const Kind& k, double px, double py)
{
    return insert(k.make(), k, px, py, true);
}

void World::add_to_lists(Instance* i, const Kind& k)
{
    // An instance is listed under its kind and all its ancestors, which is why count(), first()
    // and meeting() on a parent kind include the derived ones.
    for (const Kind* c : k.chain) {
        auto& list = members_[c->index];
        // Lists stay sorted by creation order. New instances carry the highest order and go at the
        // back; the binary search serves older ones that join late through change_kind().
        if (list.empty() || list.back()->order < i->order) {
            list.push_back(i);
        } else {
            auto it = std::lower_bound(list.begin(), list.end(), i->order,
                                       [](Instance* a, uint64_t o) { return a->order < o; });
            list.insert(it, i);
        }
    }
}

void World::remove_from_lists(Instance* i, const Kind& k)
{
    for (const Kind* c : k.chain) std::erase(members_[c->index], i);
}

void World::destroy(Instance& inst)
{
    // Makes a second destroy harmless, also when on_destroy itself leads back here.
    if (!inst.alive_) return;
    inst.alive_ = false;
    by_id_.erase(inst.id);
    remove_from_lists(&inst, *inst.kind);
    // Runs last, so the handler finds the instance already gone from find(), count() and the
    // collision queries, while its fields can still be read.
    inst.on_destroy();
}

void World::destroy_all(const Kind& k)
{
    // Works on a copy because destroy() edits the list being walked. Members removed by another's
    // on_destroy are skipped by the alive check, and ones created meanwhile survive.
    for (Instance* i : members_copy(k)) destroy(*i);
}

void World::change_kind(Instance& inst, const Kind& k, bool run_create)
{
    if (!inst.alive_) return;
    if (!k.accepts(inst))
        throw std::logic_error("kind " + k.name() + " cannot take over a " + inst.kind->name());
    // Must come before the kind is switched, since the lists to leave are those of the old chain.
    // Id, creation order, position, speed, depth and visibility carry over, and the image changes
    // only if the new kind has one.
    remove_from_lists(&inst, *inst.kind);
    inst.kind = &k;
    add_to_lists(&inst, k);
    if (k.default_image >= 0) inst.set_image(k.default_image);
    inst.solid = k.def.solid;
    if (run_create) inst.on_create();
}

Instance* World::find(int64_t id) const
{
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

Instance* World::first(const Kind& k) const
{
    const auto& list = members_[k.index];
    return list.empty() ? nullptr : list.front();
}

int World::count(const Kind& k) const
{
    return static_cast<int>(members_[k.index].size());
}

Instance* World::nearest(const Kind& k, double px, double py) const
{
    Instance* best = nullptr;
    double best_d = 0;
    for (Instance* i : members_[k.index]) {
        double d = point_distance(px, py, i->x, i->y);
        // Strictly nearer, so of two at equal distance the older one is returned. Distance is
        // measured to the instance's x and y, not to its mask.
        if (!best || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

std::vector<Instance*> World::members_copy(const Kind& k) const
{
    return members_[k.index];
}

void World::each(const Kind& k, const std::function<void(Instance&)>& fn) const
{
    // fn may create or destroy members: created ones are not visited, and ones destroyed before
    // their turn are skipped.
    for (Instance* i : members_copy(k))
        if (i->alive_) fn(*i);
}

std::vector<Instance*> World::all() const
{
    std::vector<Instance*> out;
    for (auto& i : instances_)
        if (i->alive_) out.push_back(i.get());
    return out;
}

Instance* World::meeting(const Shape& s, const Kind& k, const Instance* self) const
{
    if (s.empty()) return nullptr;
    for (Instance* i : members_[k.index]) {
        if (i == self) continue;
        Shape o = i->shape();
        if (overlap(s, o)) return i;
    }
    return nullptr;
}

Instance* World::meeting_any(const Shape& s, const Instance* self) const
{
    if (s.empty()) return nullptr;
    for (auto& i : instances_) {
        // instances_ still holds the dead until compact(), so they are skipped here; the members_
        // lists need no such check because destroy() removes them at once.
        if (!i->alive_ || i.get() == self) continue;
        if (overlap(s, i->shape())) return i.get();
    }
    return nullptr;
}

bool World::solid_at(const Shape& s, const Instance* self) const
{
    if (s.empty()) return false;
    for (auto& i : instances_) {
        if (!i->alive_ || !i->solid || i.get() == self) continue;
        if (overlap(s, i->shape())) return true;
    }
    return false;
}

Instance* World::instance_at(double px, double py, const Kind& k) const
{
    for (Instance* i : members_[k.index])
        if (covers_point(i->shape(), px, py)) return i;
    return nullptr;
}

// ================================================================ snapshots

void World::save_snapshot(const std::string& name)
{
    Snapshot snap;
    snap.room = room_;
    // Persistent instances are left out, and apply_restore() leaves them as they are at that
    // moment. Saving again under the same name replaces the snapshot.
    for (auto& i : instances_)
        if (i->alive_ && !i->persistent) snap.instances.push_back(i->clone());
    snapshots_[name] = std::move(snap);
}

void World::restore_snapshot(const std::string& name)
{
    if (!snapshots_.count(name)) return;
    // Only the name is kept and looked up again at the end of the frame, so a snapshot saved over
    // it in the meantime is the one restored.
    pending_restore_ = name;
    pending_is_restore_ = true;
    pending_any_ = true;
}

void World::apply_restore(const std::string& name)
{
    auto it = snapshots_.find(name);
    if (it == snapshots_.end()) return;
    discard_room_instances();
    // Frees the discarded instances first, so that the rebuilding below can treat everything left
    // in instances_ as alive.
    compact();
    room_ = it->second.room;
    for (auto& saved : it->second.instances) {
        // Cloned once more so that the snapshot stays untouched and can be restored again. The
        // copies keep their saved id and order, and no on_create runs for them.
        std::unique_ptr<Instance> copy = saved->clone();
        Instance* i = copy.get();
        i->alive_ = true;
        instances_.push_back(std::move(copy));
        by_id_[i->id] = i;
    }
    // The restored instances were appended behind the persistent ones; sorting puts the two back
    // into one creation order before the lists are rebuilt from it.
    std::stable_sort(instances_.begin(), instances_.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    for (auto& list : members_) list.clear();
    for (auto& i : instances_) add_to_lists(i.get(), *i->kind);
}

// ================================================================ the frame

void World::compact()
{
    // The dead are moved out before being freed, so their destructors run when instances_ holds no
    // gaps. From here on, raw pointers to them are invalid.
    for (auto& i : instances_)
        if (!i->alive_) graveyard_.push_back(std::move(i));
    std::erase_if(instances_, [](const auto& i) { return !i; });
    graveyard_.clear();
}

void World::run_motion()
{
    for (auto& ip : instances_) {
        Instance& i = *ip;
        if (!i.alive_) continue;
        // Taken after the step handlers have run, so a collision with a solid puts the instance
        // back to where its own code left it, before this frame's motion.
        i.xprevious = i.x;
        i.yprevious = i.y;
        if (i.friction != 0) {
            double s = i.speed();
            if (s > 0) {
                double dir = i.direction();
                // Friction takes a fixed amount off the speed and stops at 0: with friction 0.5,
                // speed 3 becomes 2.5 and speed 0.3 becomes 0. Going through set_motion() keeps
                // the direction when it stops.
                i.set_motion(dir, std::max(0.0, s - i.friction));
            }
        }
        if (i.gravity != 0) {
            // Kept from before the pull, since a speed that gravity cancels exactly leaves no
            // vector to take a direction from.
            double was_h = i.hspeed, was_v = i.vspeed;
            // Straight down is the usual pull: its cosine and sine are exactly 0 and -1.
            bool down = i.gravity_direction == dir::kDown;
            i.hspeed += i.gravity * (down ? 0.0 : dcos(i.gravity_direction));
            i.vspeed += -i.gravity * (down ? -1.0 : dsin(i.gravity_direction));
            // Stopped dead: keep the direction it had before (only then is it worth working out).
            if (i.hspeed == 0 && i.vspeed == 0 && (was_h != 0 || was_v != 0))
                i.dir_memo_ = point_direction(0, 0, was_h, was_v);
        }
        if (i.path && !i.path->points.empty()) {
            const auto& pts = i.path->points;
            i.path_pos += i.path_speed;
            // Walk the route; past its end it carries on from where the end left it.
            double remaining = i.path_pos;
            size_t n = pts.size();
            // A closed path has one more segment, from the last point back to the first; the index
            // modulo n below provides it.
            size_t segs = i.path->closed ? n : n - 1;
            double total = 0;
            for (size_t s = 0; s < segs; ++s) {
                auto a = pts[s], b = pts[(s + 1) % n];
                total += point_distance(a.first, a.second, b.first, b.second);
            }
            // A route without length cannot be followed and would make the loop below endless. The
            // instance stays where it is, as path movement replaces hspeed and vspeed.
            if (segs == 0 || total <= 0) continue;
            // A closed path starts a new lap. An open one moves its offset by end minus start and
            // so repeats from where it ended: on (0, 0) to (10, 0) at path_speed 4, the third
            // frame reaches 12, leaving path_pos 2 and an offset 10 further right, still 12 pixels
            // from the start.
            while (remaining >= total) {
                remaining -= total;
                i.path_pos -= total;
                if (!i.path->closed) {
                    i.path_ox += pts.back().first - pts.front().first;
                    i.path_oy += pts.back().second - pts.front().second;
                }
            }
            for (size_t s = 0; s < segs; ++s) {
                auto a = pts[s], b = pts[(s + 1) % n];
                double len = point_distance(a.first, a.second, b.first, b.second);
                // Finds the segment that holds the distance: with lengths 10 and 20, a distance of
                // 15 leaves 5 for the second, a quarter of the way along. The last segment is
                // taken regardless, so rounding in the subtractions cannot leave the instance
                // unplaced.
                if (remaining <= len || s + 1 == segs) {
                    double t = len > 0 ? remaining / len : 0;
                    i.x = i.path_ox + a.first + (b.first - a.first) * t;
                    i.y = i.path_oy + a.second + (b.second - a.second) * t;
                    break;
                }
                remaining -= len;
            }
            continue;
        }
        i.x += i.hspeed;
        i.y += i.vspeed;
    }
}

namespace {
// An other's shape, kept through the collision stage while nothing it is made from changes.
// Handlers run between tests and may move anything: after one has run (a new epoch), the next
// use checks the instance again.
class KeptShape {
public:
    const Shape& of(const Instance& i, uint64_t epoch)
    {
        // Within one epoch no handler has run, so the kept shape is returned without looking at
        // the instance.
        if (valid_ && epoch_ == epoch) return shape_;
        epoch_ = epoch;
        uint64_t now[6] = {std::bit_cast<uint64_t>(i.x),      std::bit_cast<uint64_t>(i.y),
                           std::bit_cast<uint64_t>(i.frame),  std::bit_cast<uint64_t>(i.xscale),
                           std::bit_cast<uint64_t>(i.yscale), std::bit_cast<uint64_t>(i.angle)};
        // These are the inputs shape_at() works from. The numbers are compared as bit patterns, so
        // a difference too small to see still rebuilds the shape.
        if (!valid_ || kind_ != i.kind || image_ != i.image || mask_ != i.mask ||
            !std::equal(std::begin(now), std::end(now), std::begin(bits_))) {
            shape_ = i.shape();
            valid_ = true;
            kind_ = i.kind;
            image_ = i.image;
            mask_ = i.mask;
            std::copy(std::begin(now), std::end(now), std::begin(bits_));
        }
        return shape_;
    }

private:
    Shape shape_;
    bool valid_ = false;
    uint64_t epoch_ = 0;
    const Kind* kind_ = nullptr;
    int image_ = -1, mask_ = -1;
    uint64_t bits_[6] = {};
};
} // namespace

void World::run_collisions()
{
    // Handlers can create instances that land in lists not yet copied, so their order is also
    // checked against this limit pair by pair.
    uint64_t limit = next_order_; // instances made during the stage are first tested next frame
    std::vector<std::vector<Instance*>> others(kinds_.size());
    std::vector<std::vector<KeptShape>> other_shapes(kinds_.size());
    std::vector<bool> cached(kinds_.size(), false);
    uint64_t epoch = 0; // moves on whenever anything may have changed
    for (auto& kp : kinds_) {
        const Kind& k = *kp;
        if (k.collisions.empty()) continue;
        std::vector<Instance*> movers;
        // members_ includes derived kinds, but those are movers under their own entry with their
        // own merged handlers; taking only the exact kind keeps them from being handled twice.
        for (Instance* a : members_[k.index])
            if (a->kind == &k && a->order < limit) movers.push_back(a);
        for (Instance* a : movers) {
            // The mover's shape, kept until a handler runs (a handler may move or change it).
            Shape sa;
            bool stale = true;
            for (size_t ci = 0; ci < k.collisions.size(); ++ci) {
                const Collision& c = k.collisions[ci];
                int oi = c.other->index;
                if (!cached[oi]) {
                    // Copied on first use and kept for the whole stage, since handlers edit
                    // members_. Entries may therefore be dead or have changed kind by the time
                    // they are tested; their memory is still there because compact() runs later.
                    others[oi] = members_[oi];
                    other_shapes[oi].resize(others[oi].size());
                    cached[oi] = true;
                }
                // Only a handler can remove the mover or change its kind: checked before the
                // first test and after each handler.
                if (!a->alive_ || a->kind != &k) break;
                for (size_t bi = 0; bi < others[oi].size(); ++bi) {
                    Instance* b = others[oi][bi];
                    if (stale) {
                        sa = a->shape();
                        stale = false;
                    }
                    const Shape& sb = other_shapes[oi][bi].of(*b, epoch);
                    // Most pairs are far apart: their boxes alone say so, cheapest of the tests.
                    if (sb.x0 >= sa.x1 || sa.x0 >= sb.x1 || sb.y0 >= sa.y1 || sa.y0 >= sb.y1) continue;
                    if (b == a || !b->alive_ || b->order >= limit) continue;
                    // The list for c.other also holds its descendants. This lets a pair through
                    // only for the handler chosen for b's present kind, so a more specific handler
                    // replaces the general one instead of running beside it.
                    if (k.specific[b->kind->index] != static_cast<int>(ci)) continue;
                    if (!overlap(sa, sb)) continue;
                    // Set before the handler runs: whatever it moves or changes, both shapes are
                    // checked again for the next pair.
                    stale = true;
                    ++epoch;
                    if (b->solid) {
                        // Against a solid, the mover goes back to its position before the motion,
                        // then the handler runs, then the move is retried with the speed the
                        // handler left. A mover that went from 96 to 100 is put back to 96; if the
                        // handler reverses hspeed to -4 it ends at 92, and if the retry still
                        // overlaps it stays where the handler left it.
                        a->x = a->xprevious;
                        a->y = a->yprevious;
                        c.run(*a, *b);
                        if (a->alive_ && b->alive_) {
                            double hx = a->x, hy = a->y;
                            a->x += a->hspeed;
                            a->y += a->vspeed;
                            if (overlap(a->shape(), b->shape())) {
                                a->x = hx;
                                a->y = hy;
                            }
                            ++epoch;
                        }
                    } else {
                        c.run(*a, *b);
                    }
                    if (!a->alive_ || a->kind != &k) break;
                }
                if (!a->alive_ || a->kind != &k) break;
            }
        }
    }
}

void World::draw_all()
{
    Draw& d = engine_.draw;
    d.begin_frame();
    struct Item {
        double depth;
        // Exactly one of inst and sys is set, which tells the two sorts of item apart.
        Instance* inst;
        const Particles::System* sys;
    };
    std::vector<Item> items;
    items.reserve(instances_.size() + engine_.particles.systems().size());
    // Particle systems draw before instances of the same depth, and instances go by creation
    // order: gathered in that order, a stable sort by depth alone keeps both.
    for (const auto& s : engine_.particles.systems()) items.push_back({s.depth, nullptr, &s});
    for (auto& i : instances_)
        if (i->alive_ && i->visible) items.push_back({i->depth, i.get(), nullptr});
    auto further = [](const Item& a, const Item& b) { return a.depth > b.depth; };
    if (!std::is_sorted(items.begin(), items.end(), further))
        std::stable_sort(items.begin(), items.end(), further);
    d.set_overlay(false);
    for (const Item& it : items) {
        d.set_depth(it.depth);
        if (it.inst) {
            // Checked again because an earlier on_draw may have destroyed or hidden this one since
            // the items were gathered.
            if (it.inst->alive_ && it.inst->visible) it.inst->on_draw();
            continue;
        }
        for (const Particle& p : it.sys->particles) {
            const ParticleType& t = it.sys->types[p.type];
            // Share of the lifetime used up, which blends the alpha from start to end: at age 10
            // of 40, going from 1 to 0, it is 0.75. A type without a lifetime counts as fully
            // aged, avoiding a division by zero.
            double life = t.life > 0 ? static_cast<double>(p.age) / t.life : 1;
            double a = t.alpha_start + (t.alpha_end - t.alpha_start) * life;
            int img = t.image >= 0 ? t.image : engine_.disc_image();
            d.image(img, 0, p.x, p.y, p.size, p.size, 0, p.color, a);
        }
    }
    d.set_overlay(true);
    // The overlay is a second pass over the visible instances, after all normal drawing and in
    // creation order rather than by depth.
    for (auto& i : instances_)
        if (i->alive_ && i->visible) {
            d.set_depth(i->depth);
            i->on_draw_overlay();
        }
    d.set_overlay(false);
}

void World::step()
{
    if (!started_) start();
    ++frame_;
    const Input& in = engine_.input;
    // Instances created by the input and step handlers get none of those events until the next
    // frame, though they do take part in motion, the outside check, the end step and drawing. The
    // loop goes by index because creating one may reallocate instances_.
    size_t at_start = instances_.size();
    auto run_existing = [&](auto&& fn) {
        for (size_t n = 0; n < at_start && n < instances_.size(); ++n) {
            Instance* i = instances_[n].get();
            if (i->alive_) fn(*i);
        }
    };
    run_existing([](Instance& i) { i.on_begin_step(); });
    if (in.any_key_held()) run_existing([](Instance& i) { i.on_key_held(); });
    if (in.any_key_pressed()) run_existing([](Instance& i) { i.on_key_pressed(); });
    if (in.any_key_released()) run_existing([](Instance& i) { i.on_key_released(); });
    run_existing([](Instance& i) { i.on_mouse(); });
    if (in.pointer_held()) {
        double px = in.pointer_x(), py = in.pointer_y();
        run_existing([&](Instance& i) {
            if (covers_point(i.shape(), px, py)) i.on_pointer_held_over();
        });
    }
    // Each release is its own click, reaching every instance under it in creation order; one
    // removed by an earlier handler is skipped, one made during the dispatch waits for the next.
    std::array<Input::Release, kTouchPoints + 1> releases;
    for (int r = 0, n = in.releases(releases); r < n; ++r)
        run_existing([&](Instance& i) {
            if (covers_point(i.shape(), releases[r].x, releases[r].y)) i.on_click();
        });
    run_existing([](Instance& i) { i.on_step(); });
    run_motion();
    // Needs the positions and xprevious values that run_motion() has just set, so the two must
    // stay in this order.
    run_collisions();
    const Room& r = *rooms_[room_];
    for (size_t n = 0; n < instances_.size(); ++n) {
        Instance* i = instances_[n].get();
        if (!i->alive_) continue;
        Shape s = i->shape();
        bool outside;
        if (s.empty())
            outside = i->x < 0 || i->y < 0 || i->x >= r.w || i->y >= r.h;
        else
            outside = s.x1 <= 0 || s.y1 <= 0 || s.x0 >= r.w || s.y0 >= r.h;
        // Repeats each frame while the instance is outside. The box must have left entirely: its
        // right edge is exclusive, so in a room 640 wide x0 = 640 is outside and x0 = 639 is not.
        // Without a mask the position alone decides.
        if (outside) i->on_outside_room();
    }
    for (size_t n = 0; n < instances_.size(); ++n) {
        Instance* i = instances_[n].get();
        if (i->alive_) i->on_end_step();
    }
    draw_all();
    for (auto& i : instances_) {
        if (!i->alive_ || i->image_speed == 0) continue;
        // Advanced after drawing, so a new image shows its frame 0 first.
        i->frame += i->image_speed;
        int n = i->frame_count();
        // One lap past the end is the common case; frame - n is then exact and what fmod would give.
        if (n > 0 && i->frame >= n && i->frame < 2.0 * n)
            i->frame -= n;
        else if (n > 0 && (i->frame >= n || i->frame < 0))
            i->frame = std::fmod(std::fmod(i->frame, n) + n, n);
    }
    engine_.particles.advance();
    if (pending_any_) {
        // Cleared before the change is made: an on_create in the new room may ask for another
        // room, and that request then stands for the next frame.
        pending_any_ = false;
        if (pending_is_restore_) {
            apply_restore(pending_restore_);
        } else if (pending_room_ >= 0) {
            int r2 = pending_room_;
            pending_room_ = -1;
            enter_room(r2);
        }
    }
    compact();
}

} // namespace rt
