#include "server/queue/share_tree.hpp"
#include "server/queue/fetch_ahead.hpp"
#include "server/queue/hashed_indices.hpp"
#include "server/queue/keyed_hash.hpp"
#include "server/queue/slot_pool.hpp"

#include <boost/intrusive/list.hpp>
#include <boost/intrusive/parent_from_member.hpp>
#include <boost/intrusive/set.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quendari::server {
namespace {

namespace bi = boost::intrusive;
/// Every link's state is kept by hand, in `Standing`, so the hooks need not keep it.
using Plain = bi::link_mode<bi::normal_link>;
using Uncounted = bi::constant_time_size<false>;

struct Node;

/// What one group has had, or what the groups below one that have not been served yet have had together: a node's
/// `own`, or its `newcomersShare`, which only that node's `ready` holds.
struct Share : bi::set_base_hook<Plain, bi::optimize_size<true>> {
    std::int64_t used = 0;
    std::uint64_t order = 0; ///< When it last had a task or came back, to take turns among shares that had as much.

    friend bool operator<(const Share& a, const Share& b) {
        return std::tie(a.used, a.order) < std::tie(b.used, b.order);
    }
};
using Shares = bi::set<Share, Uncounted>;

struct InLeaf;
struct InLate;
struct Entry : bi::list_base_hook<bi::tag<InLeaf>, Plain>, bi::list_base_hook<bi::tag<InLate>, Plain> {
    ShareTree::Ticket ticket = 0;
    std::int64_t cost = 0;
    Millis since{};
    Node* leaf = nullptr;
    std::uint32_t slot = 0; ///< Its own, in the pool.
    bool mayBeRefused = false;
};
using Tasks = bi::list<Entry, bi::base_hook<bi::list_base_hook<bi::tag<InLeaf>, Plain>>, Uncounted>;
using LateTasks = bi::list<Entry, bi::base_hook<bi::list_base_hook<bi::tag<InLate>, Plain>>, Uncounted>;

/// A group waits among newcomers or is remembered as idle, never both.
using Queued = bi::list_base_hook<Plain>;

/// Where a group stands in the group above it.
enum class Standing : std::uint8_t {
    Fresh,    ///< Just made: in nothing yet.
    Ready,    ///< Its share waits in the group above.
    Newcomer, ///< Waits among the newcomers of the group above.
    Parked,   ///< A widest group with tasks waiting that runs all it may.
    Running,  ///< A widest group with nothing waiting and tasks running.
    Idle,     ///< Nothing waiting or running: remembered until it is forgotten.
};

/// A group's spot: the group above it and its own key, hashed below the hash of the group above, so that the hashes
/// of a whole path are known before any of its groups is found.
struct Spot {
    Spot(const Node* above, std::string_view key, std::uint32_t hash) : above(above), key(key), hash(hash) {}

    const Node* above;
    std::string_view key;
    std::uint32_t hash;
};

/// A group, in a slot that serves one group after another.
struct Node : Queued {
    Node() = default;
    Node(const Node&) = delete;
    Node(Node&&) = delete;
    Node& operator=(const Node&) = delete;
    Node& operator=(Node&&) = delete;
    ~Node() = default;

    /// Becomes a group that has none below it yet, and has had nothing.
    void Become(Node& newAbove, const Spot& spot) {
        assert(ready.empty() && newcomers.empty() && tasks.empty());
        above = &newAbove;
        hash = spot.hash;
        own.used = newcomersShare.used = clock = 0;
        own.order = newcomersShare.order = 0;
        waiting = refusable = below = 0;
        running = 0;
        served = inTable = false;
        standing = Standing::Fresh;
    }

    /// Groups below that are held here rather than in the table.
    std::uint32_t FewHeld() const {
        return static_cast<std::uint32_t>(std::ranges::count_if(few, [](const Node* child) { return child; }));
    }

    Node* above = nullptr;
    std::uint32_t hash = 0; ///< Of its spot; the root's is 0.
    std::uint32_t slot = 0; ///< Its own, in the pool.
    /// The first groups below, found here without the table: most networks hold one or two below them, and a
    /// stranger who comes from ever new ones then costs the table one group, not one at every depth.
    std::array<Node*, 2> few{};
    Share own;
    Share newcomersShare;
    /// The shares below with tasks waiting, the next first. The newcomers' share is here while any newcomer waits.
    Shares ready;
    bi::list<Node, bi::base_hook<Queued>, Uncounted> newcomers; ///< The oldest first.
    Tasks tasks;                 ///< Its own, oldest first, which go before those of the groups below.
    std::int64_t clock = 0;      ///< What the share served last here had had before it.
    std::uint32_t waiting = 0;   ///< Its own tasks and those below.
    std::uint32_t refusable = 0; ///< Of them, those that may be refused.
    std::uint32_t below = 0;     ///< Groups below that are held, whatever their standing.
    int running = 0;             ///< For a widest group.
    bool served = false;
    bool inTable = false; ///< Rather than among the few of the group above.
    Standing standing = Standing::Fresh;
};
using IdleNodes = bi::list<Node, bi::base_hook<Queued>>;

} // namespace

struct ShareTree::State {
    explicit State(Limits limits) : limits(limits) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() = default;

    bool IsAt(const Node& node, const Spot& spot) const {
        return node.above == spot.above && keys[node.slot] == spot.key;
    }

    Node* Find(const Spot& spot) const {
        const Node& above = *spot.above;
        for (Node* child : above.few)
            if (child && child->hash == spot.hash && IsAt(*child, spot)) return child;
        if (above.below == above.FewHeld()) return nullptr;
        const auto found = nodes.Find(spot.hash, [&](std::uint32_t slot) { return IsAt(nodePool[slot], spot); });
        return found == HashedIndices::None ? nullptr : &nodePool[found];
    }

    /// A group below `above` that has none below it yet.
    Node& Make(Node& above, const Spot& spot) {
        const std::uint32_t slot = nodePool.Take();
        Node& made = nodePool[slot];
        made.slot = slot;
        made.Become(above, spot);
        if (slot >= keys.size()) keys.resize(slot + 1);
        keys[slot].assign(spot.key);
        if (const auto free = std::ranges::find(above.few, nullptr); free != above.few.end()) {
            *free = &made;
        } else {
            nodes.Insert(made.hash, slot);
            made.inTable = true;
        }
        ++above.below;
        return made;
    }

    std::optional<Ticket> Add(std::span<const std::string> path, Ticket ticket, std::int64_t cost, Millis now,
                              bool mayBeRefused) {
        // The widest group is read from the table first, and mostly not found there when a stranger comes from ever
        // new networks: the read starts now, while the rest of the path is hashed.
        hashes.resize(path.size());
        hashes[0] = hashOf(root.hash, path[0]);
        nodes.FetchAhead(hashes[0]);
        for (std::size_t depth = 1; depth < path.size(); ++depth)
            hashes[depth] = hashOf(hashes[depth - 1], path[depth]);
        Node* leaf = &root;
        bool made = false;
        Entry* refused = nullptr;
        for (std::size_t depth = 0; depth < path.size(); ++depth) {
            const Spot spot{leaf, path[depth], hashes[depth]};
            Node* found = made ? nullptr : Find(spot);
            // Before anything is made, so that a refused task leaves nothing behind.
            if (mayBeRefused && leaf == &root && found && found->refusable >= limits.waitingPerGroup) {
                refused = Heaviest(*found, path);
                if (!refused) return ticket;
            }
            made = found == nullptr;
            leaf = made ? &Make(*leaf, spot) : found;
        }
        const std::uint32_t slot = entryPool.Take();
        Entry& entry = entryPool[slot];
        entry.slot = slot;
        entry.ticket = ticket;
        entry.cost = cost;
        entry.since = now;
        entry.mayBeRefused = mayBeRefused;
        entry.leaf = leaf;
        leaf->tasks.push_back(entry);
        if (mayBeRefused) late.push_back(entry);
        for (Node* node = leaf; node != &root; node = node->above) {
            node->refusable += mayBeRefused ? 1 : 0;
            if (node->waiting++ == 0) Join(*node);
        }
        ++root.waiting;
        // Once the newcomer waits, so that no group of its path is forgotten as the refused one's fall idle.
        if (refused) return Refuse(*refused);
        return std::nullopt;
    }

    /// Where the widest group `top` has its fill waiting, the task to refuse for a newcomer of `path`: the oldest that
    /// may be refused in the branch that holds most waiting at every depth below `top`, as long as that is not the
    /// newcomer's own, which it is while the newcomer's group holds more than any other beside it once the newcomer
    /// waits. None when it is the newcomer's all the way down, or the heaviest branch holds none that may be refused:
    /// then the newcomer is refused. A provider's widest network thus refuses its heaviest customer, never one of its
    /// light ones. Costs a look at each group waiting in the branch at each depth, of which there are no more than
    /// the fill.
    Entry* Heaviest(Node& top, std::span<const std::string> path) const {
        Node* node = &top;
        bool own = true;
        for (std::size_t depth = 1;; ++depth) {
            Node* heaviest = HeaviestBelow(*node);
            if (own) {
                if (depth >= path.size()) return nullptr;
                Node* mine = Find({node, path[depth], hashes[depth]});
                const std::uint32_t mineWaiting = mine ? mine->waiting : 0;
                if (!heaviest || mineWaiting + 1 > heaviest->waiting) {
                    if (!mine) return nullptr;
                    node = mine;
                    continue;
                }
                own = false;
            }
            if (!heaviest) break;
            node = heaviest;
        }
        for (Entry& entry : node->tasks)
            if (entry.mayBeRefused) return &entry;
        return nullptr;
    }

    /// Of the groups below `node` with tasks waiting, the one with most. Among those with as many, the newest of the
    /// newcomers, then the one that has had most: a light group that asks now and then is placed ahead of those that
    /// keep asking, and one of the crowd beside it may hold as many.
    static Node* HeaviestBelow(Node& node) {
        // In the order opposite to the ties' precedence, the last of the heaviest is taken.
        Node* heaviest = nullptr;
        const auto weigh = [&](Node& below) {
            if (!heaviest || below.waiting >= heaviest->waiting) heaviest = &below;
        };
        for (auto& share : node.ready)
            if (&share != &node.newcomersShare) weigh(*bi::get_parent_from_member(&share, &Node::own));
        for (Node& below : node.newcomers) weigh(below);
        return heaviest;
    }

    /// Takes a waiting task out unserved, to be refused.
    Ticket Refuse(Entry& entry) {
        assert(entry.mayBeRefused);
        const Ticket ticket = Remove(entry);
        for (Node* node = entry.leaf; node != &root; node = node->above) {
            --node->refusable;
            if (--node->waiting == 0) Leave(*node);
        }
        --root.waiting;
        entryPool.GiveBack(entry.slot);
        return ticket;
    }

    std::optional<Taken> Take(Millis now) {
        if (!late.empty() && now - late.front().since >= limits.patience) return Taken{Refuse(late.front()), {}, true};
        return Next();
    }

    void Done(Node* top) {
        assert(top && top->above == &root && top->running > 0);
        --top->running;
        if (top->standing == Standing::Parked) {
            Place(top->own, root);
            top->standing = Standing::Ready;
        } else if (top->standing == Standing::Running && top->running == 0) {
            Forget(*top);
        }
    }

    /// Serves the share that has had least at each depth, from the top down to a group with tasks of its own.
    std::optional<Taken> Next() {
        if (root.ready.empty()) return std::nullopt;
        steps.clear();
        Node* node = &root;
        while (node->tasks.empty()) {
            Share& share = *node->ready.begin();
            node->ready.erase(node->ready.iterator_to(share));
            const bool newcomers = &share == &node->newcomersShare;
            Node* below = newcomers ? &node->newcomers.front() : bi::get_parent_from_member(&share, &Node::own);
            if (newcomers) node->newcomers.pop_front();
            steps.push_back({node, &share, below, newcomers});
            node = below;
        }
        Entry& entry = node->tasks.front();
        for (const Step& step : steps) {
            step.above->clock = std::max(step.above->clock, step.share->used);
            step.share->used += entry.cost;
            if (step.newcomers) {
                step.below->own.used = step.share->used;
                step.below->served = true;
            }
        }
        Node& top = *steps.front().below;
        ++top.running;
        const Ticket ticket = Remove(entry);
        for (Node* below = entry.leaf; below != &root; below = below->above) {
            below->refusable -= entry.mayBeRefused ? 1 : 0;
            --below->waiting;
        }
        --root.waiting;
        entryPool.GiveBack(entry.slot);
        // From the bottom up, so that a group is remembered after those below it.
        for (std::size_t depth = steps.size(); depth-- > 0;) {
            const Step& step = steps[depth];
            if (step.newcomers && !step.above->newcomers.empty()) Place(*step.share, *step.above);
            Rejoin(*step.below);
        }
        return Taken{ticket, Group(&top)};
    }

    std::optional<Millis> NextLate() const {
        if (late.empty()) return std::nullopt;
        return late.front().since + limits.patience;
    }

    struct Step {
        Node* above;
        Share* share;
        Node* below;
        bool newcomers; ///< Served through the newcomers' share of `above`.
    };

    Ticket Remove(Entry& entry) {
        entry.leaf->tasks.erase(entry.leaf->tasks.iterator_to(entry));
        if (entry.mayBeRefused) late.erase(late.iterator_to(entry));
        return entry.ticket;
    }

    /// A share that comes back is counted as having had at least a little less than the share served last.
    void Place(Share& share, Node& above) {
        share.used = std::max(share.used, above.clock - limits.lead);
        share.order = ++orders;
        above.ready.insert(share);
    }

    /// A group has its first task waiting.
    void Join(Node& node) {
        Node& above = *node.above;
        if (node.standing == Standing::Idle) idle.erase(idle.iterator_to(node));
        if (!node.served) {
            if (above.newcomers.empty()) Place(above.newcomersShare, above);
            above.newcomers.push_back(node);
            node.standing = Standing::Newcomer;
        } else {
            Rejoin(node);
        }
    }

    /// A group that was taken out of the group above to be served, or that has its first task waiting again.
    void Rejoin(Node& node) {
        if (node.above == &root && node.running >= limits.runningPerGroup) {
            node.standing = node.waiting > 0 ? Standing::Parked : Standing::Running;
        } else if (node.waiting > 0) {
            Place(node.own, *node.above);
            node.standing = Standing::Ready;
        } else if (node.running > 0) {
            node.standing = Standing::Running;
        } else {
            Forget(node);
        }
    }

    /// A group has no task waiting any more, though it was not served: it was refused as late.
    void Leave(Node& node) {
        Node& above = *node.above;
        if (node.standing == Standing::Ready) {
            above.ready.erase(above.ready.iterator_to(node.own));
        } else if (node.standing == Standing::Newcomer) {
            above.newcomers.erase(above.newcomers.iterator_to(node));
            if (above.newcomers.empty()) above.ready.erase(above.ready.iterator_to(above.newcomersShare));
        }
        if (node.running > 0) {
            node.standing = Standing::Running;
        } else {
            Forget(node);
        }
    }

    /// Remembers a group with nothing waiting or running, among the most recently busy, and forgets the oldest one
    /// beyond them. That one has nothing below it: a group is remembered after every group below it.
    void Forget(Node& node) {
        node.standing = Standing::Idle;
        idle.push_back(node);
        if (idle.size() <= RememberedGroups) return;
        Node& oldest = idle.front();
        idle.pop_front();
        FetchForgettingAhead();
        assert(oldest.below == 0 && oldest.tasks.empty());
        --oldest.above->below;
        if (oldest.inTable)
            nodes.Erase(oldest.hash, oldest.slot);
        else
            *std::ranges::find(oldest.above->few, &oldest) = nullptr;
        nodePool.GiveBack(oldest.slot);
    }

    /// Starts reading what forgetting the group a few places behind the oldest idle one will write: its slot in the
    /// table, or the few of the group above. Those were last touched when it fell idle, and among a hundred thousand
    /// groups the read would otherwise wait on main memory when its turn comes.
    void FetchForgettingAhead() const {
        assert(!idle.empty());
        auto ahead = idle.begin();
        for (std::size_t place = 1; place < ForgettingAhead && std::next(ahead) != idle.end(); ++place) ++ahead;
        if (ahead->inTable)
            nodes.FetchAhead(ahead->hash);
        else
            FetchAhead(&ahead->above->few);
    }

    /// How far behind the group forgotten now the one is whose table slot is fetched.
    static constexpr std::size_t ForgettingAhead = 4;

    const Limits limits;
    const KeyedHash hashOf;
    /// Before anything that links to what they hold.
    SlotPool<Node> nodePool;
    SlotPool<Entry> entryPool;
    /// The groups' keys by their slots, apart from them since a key is read only when a hash matches. A slot given
    /// back keeps its key's room for the group that takes it next.
    std::deque<std::string> keys;
    Node root;
    /// The groups held beyond the few of the groups above them, by slot.
    HashedIndices nodes;
    IdleNodes idle;
    LateTasks late; ///< The tasks that may be refused, the oldest first.
    std::uint64_t orders = 0;
    std::vector<Step> steps;
    std::vector<std::uint32_t> hashes; ///< Of the path being added, by depth.
};

ShareTree::ShareTree(Limits limits) : _state(std::make_unique<State>(limits)) {}

ShareTree::~ShareTree() = default;

std::optional<ShareTree::Ticket> ShareTree::Add(std::span<const std::string> path, Ticket ticket, std::int64_t cost,
                                                Millis now, bool mayBeRefused) {
    assert(!path.empty());
    return _state->Add(path, ticket, cost, now, mayBeRefused);
}

std::optional<ShareTree::Taken> ShareTree::Take(Millis now) {
    return _state->Take(now);
}

void ShareTree::Done(Group group) {
    _state->Done(static_cast<Node*>(group._node));
}

std::optional<Millis> ShareTree::NextLate() const {
    return _state->NextLate();
}

std::size_t ShareTree::Groups() const {
    return _state->nodePool.Taken();
}

} // namespace quendari::server
