/*
 * Maps each technique to the lower-case phrase a hint shows for it, one switch case per technique
 * value, each returning a string literal. Because literals have static storage, the returned
 * pointer stays valid for the whole program and is never freed by the caller.
 */
#include "game/engine/hints/technique_names.h"

namespace gridlark {

const char* TechniqueName(Technique technique) {
    switch (technique) {
    case Technique::NakedSingle:
        return "naked single";
    case Technique::HiddenSingle:
        return "hidden single";
    case Technique::Pointing:
        return "locked candidates, pointing";
    case Technique::Claiming:
        return "locked candidates, claiming";
    case Technique::NakedPair:
        return "naked pair";
    case Technique::HiddenPair:
        return "hidden pair";
    case Technique::NakedTriple:
        return "naked triple";
    case Technique::HiddenTriple:
        return "hidden triple";
    case Technique::XWing:
        return "X-wing";
    case Technique::Swordfish:
        return "swordfish";
    case Technique::XYWing:
        return "XY-wing";
    case Technique::NakedQuad:
        return "naked quad";
    case Technique::HiddenQuad:
        return "hidden quad";
    case Technique::Jellyfish:
        return "jellyfish";
    // Single-value chains, wings and finned fish.
    case Technique::XYZWing:
        return "XYZ-wing";
    case Technique::Skyscraper:
        return "skyscraper";
    case Technique::TwoStringKite:
        return "two-string kite";
    case Technique::FinnedXWing:
        return "finned X-wing";
    case Technique::FinnedSwordfish:
        return "finned swordfish";
    case Technique::WWing:
        return "W-wing";
    case Technique::TurbotFish:
        return "turbot fish";
    case Technique::XChain:
        return "X-chain";
    case Technique::SimpleColouring:
        return "simple colouring";
    case Technique::XYChain:
        return "XY-chain";
    case Technique::UniqueRectangle:
        return "unique rectangle";
    case Technique::BugPlusOne:
        return "BUG+1";
    case Technique::AlternatingChain:
        return "alternating inference chain";
    case Technique::ForcingChain:
        return "forcing chain";
    case Technique::BranchSearch:
        // BranchSearch leaves the switch instead of returning, so it gets the text after the
        // switch. Any value that no case names reaches that same return.
        break;
    }
    return "forcing chain, by search";
}

} // namespace gridlark
