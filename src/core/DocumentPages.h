#pragma once

#include <span>

namespace scrivix {

// One document of the system, by page number. How a page is calculated is
// the rules' business (rules/PageRules.h); this is what exists.
struct DocumentPage
{
    enum class Category { RealEstate, EstatePlanning, Miscellaneous };

    int number;
    const char* name;
    Category category;
    bool menuOnly; // listed in the menu but not in the document tree
    // The Tag of the screen's control that has the focus when the page is
    // shown (1001 the text edit of answer 1, 200 to 273 party-list buttons),
    // or 0 for none.
    int firstFocusTag;
};

// Every document page, in page order.
std::span<const DocumentPage> documentPages();
// The page of a number, or null for a number that is no document.
const DocumentPage* documentPage(int pageNo);

} // namespace scrivix
