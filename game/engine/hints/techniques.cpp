#include "game/engine/hints/techniques.h"

namespace gridlark {

std::optional<Step> FindSimplestStep(const Board& board, const StepSearch& search) {
    if (std::optional<Step> step = FindNakedSingle(board)) {
        return step;
    }
    if (std::optional<Step> step = FindHiddenSingle(board)) {
        return step;
    }
    if (std::optional<Step> step = FindLockedCandidates(board)) {
        return step;
    }
    for (int size = 2; size <= 3; ++size) {
        if (std::optional<Step> step = FindSubset(board, size)) {
            return step;
        }
    }
    for (int size = 2; size <= 3; ++size) {
        if (std::optional<Step> step = FindFish(board, size)) {
            return step;
        }
    }
    if (std::optional<Step> step = FindXYWing(board)) {
        return step;
    }
    if (search.repertoire == Repertoire::Classic) {
        return std::nullopt;
    }
    if (std::optional<Step> step = FindSubset(board, 4)) {
        return step;
    }
    if (std::optional<Step> step = FindFish(board, 4)) {
        return step;
    }
    // Single-value chains, wings and finned fish.
    for (auto find : {FindXYZWing, FindSkyscraper, FindTwoStringKite}) {
        if (std::optional<Step> step = find(board)) {
            return step;
        }
    }
    for (int size = 2; size <= 3; ++size) {
        if (std::optional<Step> step = FindFinnedFish(board, size)) {
            return step;
        }
    }
    for (auto find : {FindWWing, FindXChain, FindSimpleColouring, FindXYChain}) {
        if (std::optional<Step> step = find(board)) {
            return step;
        }
    }
    if (search.uniqueAnswer) {
        if (std::optional<Step> step = FindUniqueRectangle(board)) {
            return step;
        }
        if (std::optional<Step> step = FindBugPlusOne(board)) {
            return step;
        }
    }
    if (std::optional<Step> step = FindAlternatingChain(board)) {
        return step;
    }
    return FindForcingStep(board);
}

int TechniqueTier(Technique technique) {
    switch (technique) {
    case Technique::NakedSingle:
    case Technique::HiddenSingle:
        return 0;
    case Technique::Pointing:
    case Technique::Claiming:
    case Technique::NakedPair:
    case Technique::HiddenPair:
        return 1;
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
    case Technique::XYWing:
    // Single-value chains, wings and finned fish.
    case Technique::XYZWing:
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::FinnedXWing:
        return 2;
    case Technique::FinnedSwordfish:
    case Technique::WWing:
    case Technique::TurbotFish:
    case Technique::XChain:
    case Technique::SimpleColouring:
    case Technique::XYChain:
    case Technique::UniqueRectangle:
    case Technique::BugPlusOne:
    case Technique::AlternatingChain:
    case Technique::ForcingChain:
    case Technique::BranchSearch:
        return 3;
    }
    return 3;
}

void ApplyStep(Board& board, const Step& step) {
    if (step.placedCell >= 0) {
        board.Place(step.placedCell, step.placedValue);
    }
    for (const Elimination& elimination : step.eliminations) {
        board.Remove(elimination.cell, elimination.values);
    }
}

} // namespace gridlark
