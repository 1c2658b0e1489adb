#pragma once

#include "base/task.hpp"

/// The self-check's passes over deeds, holdings and debt.
namespace quendari {

class SelfCheck;

/// Opens a deed of each kind.
Task SmokeDeeds(SelfCheck& check);
/// Pictures a well-stocked holdings view.
Task SmokePortfolio(SelfCheck& check);
/// Stages a debt, and raises cash for it by hand and automatically.
Task SmokeRaiseCash(SelfCheck& check);

} // namespace quendari
