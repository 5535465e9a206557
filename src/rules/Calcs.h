/*
 * Declares two free routines for each page number. CalcN works on the answer store alone.
 * DefaultsN also gets the global defaults, which it can only read. A page's number appears in both
 * names of its pair, so a caller picks the pair by page. The numbers declared run from 0 to 37
 * without 5, then 44, 56, 59 to 75, 77 and 78.
 */
#pragma once

namespace scrivix {

// Both types are only forward-declared: every routine takes them by reference, so this header
// needs neither definition. A caller still needs the full headers to build the arguments.
class GlobalDefaults;
class TAnswer;

// The rule set and defaults routine of each document page, one source file a
// page (calcN.cpp); rules/PageRules.cpp lists those that are built. Pages 5
// and 76 have neither, pages 56, 71, 72 and 78 a defaults routine only.

void Calc0(TAnswer& answers);
// The globals come as a const reference, so a defaults routine fills the page's answers from them
// but cannot change them.
void Defaults0(TAnswer& answers, const GlobalDefaults& globals);

// Rule routines take no globals: whatever they use must already be in the answer store, for
// example set there by the page's defaults routine.
void Calc1(TAnswer& answers);
void Defaults1(TAnswer& answers, const GlobalDefaults& globals);

void Calc2(TAnswer& answers);
void Defaults2(TAnswer& answers, const GlobalDefaults& globals);

void Calc3(TAnswer& answers);
void Defaults3(TAnswer& answers, const GlobalDefaults& globals);

void Calc4(TAnswer& answers);
void Defaults4(TAnswer& answers, const GlobalDefaults& globals);

void Calc6(TAnswer& answers);
void Defaults6(TAnswer& answers, const GlobalDefaults& globals);

void Calc7(TAnswer& answers);
void Defaults7(TAnswer& answers, const GlobalDefaults& globals);

void Calc8(TAnswer& answers);
void Defaults8(TAnswer& answers, const GlobalDefaults& globals);

void Calc9(TAnswer& answers);
void Defaults9(TAnswer& answers, const GlobalDefaults& globals);

void Calc10(TAnswer& answers);
void Defaults10(TAnswer& answers, const GlobalDefaults& globals);

void Calc11(TAnswer& answers);
void Defaults11(TAnswer& answers, const GlobalDefaults& globals);

void Calc12(TAnswer& answers);
void Defaults12(TAnswer& answers, const GlobalDefaults& globals);

void Calc13(TAnswer& answers);
void Defaults13(TAnswer& answers, const GlobalDefaults& globals);

void Calc14(TAnswer& answers);
void Defaults14(TAnswer& answers, const GlobalDefaults& globals);

void Calc15(TAnswer& answers);
void Defaults15(TAnswer& answers, const GlobalDefaults& globals);

void Calc16(TAnswer& answers);
void Defaults16(TAnswer& answers, const GlobalDefaults& globals);

void Calc17(TAnswer& answers);
void Defaults17(TAnswer& answers, const GlobalDefaults& globals);

void Calc18(TAnswer& answers);
void Defaults18(TAnswer& answers, const GlobalDefaults& globals);

void Calc19(TAnswer& answers);
void Defaults19(TAnswer& answers, const GlobalDefaults& globals);

void Calc20(TAnswer& answers);
void Defaults20(TAnswer& answers, const GlobalDefaults& globals);

void Calc21(TAnswer& answers);
void Defaults21(TAnswer& answers, const GlobalDefaults& globals);

void Calc22(TAnswer& answers);
void Defaults22(TAnswer& answers, const GlobalDefaults& globals);

void Calc23(TAnswer& answers);
void Defaults23(TAnswer& answers, const GlobalDefaults& globals);

void Calc24(TAnswer& answers);
void Defaults24(TAnswer& answers, const GlobalDefaults& globals);

void Calc25(TAnswer& answers);
void Defaults25(TAnswer& answers, const GlobalDefaults& globals);

void Calc26(TAnswer& answers);
void Defaults26(TAnswer& answers, const GlobalDefaults& globals);

void Calc27(TAnswer& answers);
void Defaults27(TAnswer& answers, const GlobalDefaults& globals);

void Calc28(TAnswer& answers);
void Defaults28(TAnswer& answers, const GlobalDefaults& globals);

void Calc29(TAnswer& answers);
void Defaults29(TAnswer& answers, const GlobalDefaults& globals);

void Calc30(TAnswer& answers);
void Defaults30(TAnswer& answers, const GlobalDefaults& globals);

void Calc31(TAnswer& answers);
void Defaults31(TAnswer& answers, const GlobalDefaults& globals);

void Calc32(TAnswer& answers);
void Defaults32(TAnswer& answers, const GlobalDefaults& globals);

void Calc33(TAnswer& answers);
void Defaults33(TAnswer& answers, const GlobalDefaults& globals);

void Calc34(TAnswer& answers);
void Defaults34(TAnswer& answers, const GlobalDefaults& globals);

void Calc35(TAnswer& answers);
void Defaults35(TAnswer& answers, const GlobalDefaults& globals);

void Calc36(TAnswer& answers);
void Defaults36(TAnswer& answers, const GlobalDefaults& globals);

void Calc37(TAnswer& answers);
void Defaults37(TAnswer& answers, const GlobalDefaults& globals);

// After 37 the numbers jump to 44; nothing is declared here for pages 38 to 43.
void Calc44(TAnswer& answers);
void Defaults44(TAnswer& answers, const GlobalDefaults& globals);

// The only routine between 44 and 59: 45 to 55, 57 and 58 have neither routine here.
void Defaults56(TAnswer& answers, const GlobalDefaults& globals);

void Calc59(TAnswer& answers);
void Defaults59(TAnswer& answers, const GlobalDefaults& globals);

void Calc60(TAnswer& answers);
void Defaults60(TAnswer& answers, const GlobalDefaults& globals);

void Calc61(TAnswer& answers);
void Defaults61(TAnswer& answers, const GlobalDefaults& globals);

void Calc62(TAnswer& answers);
void Defaults62(TAnswer& answers, const GlobalDefaults& globals);

void Calc63(TAnswer& answers);
void Defaults63(TAnswer& answers, const GlobalDefaults& globals);

void Calc64(TAnswer& answers);
void Defaults64(TAnswer& answers, const GlobalDefaults& globals);

void Calc65(TAnswer& answers);
void Defaults65(TAnswer& answers, const GlobalDefaults& globals);

void Calc66(TAnswer& answers);
void Defaults66(TAnswer& answers, const GlobalDefaults& globals);

void Calc67(TAnswer& answers);
void Defaults67(TAnswer& answers, const GlobalDefaults& globals);

void Calc68(TAnswer& answers);
void Defaults68(TAnswer& answers, const GlobalDefaults& globals);

void Calc69(TAnswer& answers);
void Defaults69(TAnswer& answers, const GlobalDefaults& globals);

// Page 70 closes the unbroken run of pairs that began at 59.
void Calc70(TAnswer& answers);
void Defaults70(TAnswer& answers, const GlobalDefaults& globals);

void Defaults71(TAnswer& answers, const GlobalDefaults& globals);

void Defaults72(TAnswer& answers, const GlobalDefaults& globals);

void Calc73(TAnswer& answers);
void Defaults73(TAnswer& answers, const GlobalDefaults& globals);

void Calc74(TAnswer& answers);
void Defaults74(TAnswer& answers, const GlobalDefaults& globals);

void Calc75(TAnswer& answers);
void Defaults75(TAnswer& answers, const GlobalDefaults& globals);

void Calc77(TAnswer& answers);
void Defaults77(TAnswer& answers, const GlobalDefaults& globals);

// Page 78 is the highest number declared and has only a defaults routine.
void Defaults78(TAnswer& answers, const GlobalDefaults& globals);

} // namespace scrivix
