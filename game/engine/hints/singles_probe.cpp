// Singles followed on a fixed-size copy of the board, a queue of placements and, where the queue
// runs dry, a count of the places of each unit the placements have touched: a few microseconds a
// supposition.
#include "game/engine/hints/singles_probe.h"

#include <array>
#include <bit>
#include <cstdint>

namespace game::inline engine::inline hints {
namespace {

constexpr int MAX_CELLS = 81;

class Probe {
  public:
    explicit Probe(const Board& board) : geometry_(board.geometry()) {
        for (int cell = 0; cell < geometry_.cells(); ++cell) {
            candidates_[cell] = board.candidates(cell);
            values_[cell] = static_cast<std::int8_t>(board.value(cell));
        }
    }

    // Follows singles from the supposition; true at a contradiction.
    bool Contradicts(const ChainLink& supposition) {
        Push(supposition.cell, supposition.value);
        for (;;) {
            while (pending_ > 0) {
                --pending_;
                if (!Place(queue_[pending_].cell, queue_[pending_].value)) {
                    return true;
                }
            }
            const int found = HiddenSingles();
            if (found < 0) {
                return true;
            }
            if (found == 0) {
                return false;
            }
        }
    }

  private:
    struct Placement {
        int cell;
        int value;
    };

    void Push(int cell, int value) { queue_[pending_++] = {cell, value}; }

    // False when the placement clashes with what the cell holds or may hold, or empties a peer.
    bool Place(int cell, int value) {
        if (values_[cell]) {
            return values_[cell] == value;
        }
        const ValueSet bit = ValueBit(value);
        if (!(candidates_[cell] & bit)) {
            return false;
        }
        values_[cell] = static_cast<std::int8_t>(value);
        candidates_[cell] = 0;
        Touch(cell);
        for (int peer : geometry_.peers(cell)) {
            if (!(candidates_[peer] & bit)) {
                continue;
            }
            candidates_[peer] &= static_cast<ValueSet>(~bit);
            Touch(peer);
            if (!candidates_[peer]) {
                return false;
            }
            if (std::has_single_bit(candidates_[peer])) {
                Push(peer, std::countr_zero(candidates_[peer]) + 1);
            }
        }
        return true;
    }

    void Touch(int cell) {
        for (int unit : geometry_.unitsOf(cell)) {
            touched_ |= 1u << unit;
        }
    }

    // Queues every hidden single of the touched units; -1 when one has no place left for a value
    // it lacks. The units no placement touched are as the board had them.
    int HiddenSingles() {
        int found = 0;
        const std::uint32_t touched = touched_;
        touched_ = 0;
        for (int index = 0; index < static_cast<int>(geometry_.units().size()); ++index) {
            if (!(touched & (1u << index))) {
                continue;
            }
            const std::vector<int>& unit = geometry_.unit(index);
            ValueSet placed = 0, once = 0, twice = 0;
            for (int cell : unit) {
                placed |= values_[cell] ? ValueBit(values_[cell]) : 0;
                twice |= once & candidates_[cell];
                once |= candidates_[cell];
            }
            if (geometry_.allValues() & static_cast<ValueSet>(~(placed | once))) {
                return -1;
            }
            const ValueSet alone = once & static_cast<ValueSet>(~twice);
            for (int cell : unit) {
                if (candidates_[cell] & alone) {
                    Push(cell,
                         std::countr_zero(static_cast<ValueSet>(candidates_[cell] & alone)) + 1);
                    ++found;
                }
            }
        }
        return found;
    }

    const GridGeometry& geometry_;
    std::array<ValueSet, MAX_CELLS> candidates_{};
    std::array<std::int8_t, MAX_CELLS> values_{};
    // Between two draining rounds a cell is queued at most once as a naked single (it keeps one
    // candidate only once) and once for each of its three units as a hidden single.
    std::array<Placement, MAX_CELLS * 4 + 1> queue_{};
    int pending_ = 0;
    std::uint32_t touched_ = 0; // by unit index: units of 9 x 9 and smaller grids number 27 at most
};

} // namespace

bool SinglesContradict(const Board& board, const ChainLink& supposition) {
    Probe probe(board);
    return probe.Contradicts(supposition);
}

} // namespace game::inline engine::inline hints
