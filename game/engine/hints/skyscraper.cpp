// Skyscraper and two-string kite: two strong links on one value whose joints see each other,
// built into a step by one shared routine.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {
namespace {

// Two strong links on one value, end1-joint1 and joint2-end2, whose joints see each other: the
// joints cannot both hold the value, so one of the ends does, and the value leaves every cell
// that sees both ends. The step lists the cells in chain order (end1, joint1, joint2, end2) and
// the units: both links' units, then the unit the joints share.
std::optional<Step> TwoLinkStep(const Board& board, Technique technique, ValueSet bit,
                                const StrongLink& first, int joint1, const StrongLink& second,
                                int joint2, int jointUnit) {
    const int end1 = first.a == joint1 ? first.b : first.a;
    const int end2 = second.a == joint2 ? second.b : second.a;
    if (end1 == end2 || joint1 == joint2 || end1 == joint2 || end2 == joint1) {
        return std::nullopt;
    }
    Step step;
    step.eliminations = SeeingBoth(board, end1, end2, bit);
    if (step.eliminations.empty()) {
        return std::nullopt;
    }
    const int value = std::countr_zero(bit) + 1;
    step.technique = technique;
    step.values = bit;
    step.baseCells = {end1, joint1, joint2, end2};
    step.units = {first.unit, second.unit, jointUnit};
    step.chain = {
        {end1, value, false}, {joint1, value, true}, {joint2, value, false}, {end2, value, true}};
    return step;
}

} // namespace

// Two rows (or two columns) holding a value in two cells each, one of each pair in the same cross
// line: the joints in that line cannot both hold it, so one of the other two does.
std::optional<Step> FindSkyscraper(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int n = geometry.size();
    for (int v = 1; v <= n; ++v) {
        const ValueSet bit = ValueBit(v);
        const std::vector<StrongLink> links = StrongLinksOf(board, bit);
        for (GridGeometry::UnitKind kind :
             {GridGeometry::UnitKind::Row, GridGeometry::UnitKind::Column}) {
            const bool rows = kind == GridGeometry::UnitKind::Row;
            auto across = [&](int cell) {
                return rows ? geometry.columnOf(cell) : geometry.rowOf(cell);
            };
            for (std::size_t i = 0; i < links.size(); ++i) {
                for (std::size_t j = i + 1; j < links.size(); ++j) {
                    const StrongLink& first = links[i];
                    const StrongLink& second = links[j];
                    if (geometry.unitKind(first.unit) != kind ||
                        geometry.unitKind(second.unit) != kind) {
                        continue;
                    }
                    // Exactly one shared cross line: both shared is an X-wing.
                    const bool aa = across(first.a) == across(second.a);
                    const bool bb = across(first.b) == across(second.b);
                    const bool ab = across(first.a) == across(second.b);
                    const bool ba = across(first.b) == across(second.a);
                    if ((aa && bb) || (ab && ba) || (aa + bb + ab + ba) != 1) {
                        continue;
                    }
                    const int joint1 = aa || ab ? first.a : first.b;
                    const int joint2 = aa || ba ? second.a : second.b;
                    const int cross = rows ? geometry.columnUnit(across(joint1))
                                           : geometry.rowUnit(across(joint1));
                    if (std::optional<Step> step =
                            TwoLinkStep(board, Technique::Skyscraper, bit, first, joint1, second,
                                        joint2, cross)) {
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// A row and a column holding a value in two cells each, one of each pair in the same box (the
// other two outside it): the joints in the box cannot both hold it, so one of the other two does.
std::optional<Step> FindTwoStringKite(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int n = geometry.size();
    for (int v = 1; v <= n; ++v) {
        const ValueSet bit = ValueBit(v);
        const std::vector<StrongLink> links = StrongLinksOf(board, bit);
        for (const StrongLink& row : links) {
            if (geometry.unitKind(row.unit) != GridGeometry::UnitKind::Row) {
                continue;
            }
            for (const StrongLink& column : links) {
                if (geometry.unitKind(column.unit) != GridGeometry::UnitKind::Column) {
                    continue;
                }
                for (int joint1 : {row.a, row.b}) {
                    for (int joint2 : {column.a, column.b}) {
                        const int box = geometry.boxOf(joint1);
                        const int end1 = joint1 == row.a ? row.b : row.a;
                        const int end2 = joint2 == column.a ? column.b : column.a;
                        if (joint1 == joint2 || geometry.boxOf(joint2) != box ||
                            geometry.boxOf(end1) == box || geometry.boxOf(end2) == box) {
                            continue;
                        }
                        if (std::optional<Step> step =
                                TwoLinkStep(board, Technique::TwoStringKite, bit, row, joint1,
                                            column, joint2, geometry.boxUnit(box))) {
                            return step;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
