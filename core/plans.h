#pragma once

/*
 * How a window carries out the plan of a press, the same for every window:
 * the plan's actions in order, each done by the window and then told to the
 * engine that made the plan, so that the engine moves its own state (the
 * exercise on show, the workshop's step). The press stops at the first
 * action the user cancels; after the first that fails it does what the plan
 * says follows a failure, then stops. An action cancelled or failed is never
 * told to the engine: it stands where it stood, and the next press tries
 * again.
 */

namespace plans {

// How one action of a plan went.
enum class Outcome {
    Done,      // it did what it does: the press goes on
    Cancelled, // the user said no: the press stops there
    Failed,    // it could not be done: the plan's actions after a failure, then the press stops
};

// Carries out plan.actions through doAction(action), which does one and says how it went, telling
// engine.carriedOut(action, plan) of each one done; after a failure, plan.afterFailure the same way,
// whatever each of them gives. Returns how the press ended: Done once every action was done.
template <typename Plan, typename Engine, typename Doer>
Outcome carryOut(const Plan &plan, Engine &engine, Doer &&doAction)
{
    for (const auto action : plan.actions) {
        const Outcome outcome = doAction(action);
        if (outcome == Outcome::Done) {
            engine.carriedOut(action, plan);
            continue;
        }
        if (outcome == Outcome::Failed) {
            for (const auto after : plan.afterFailure) {
                if (doAction(after) == Outcome::Done)
                    engine.carriedOut(after, plan);
            }
        }
        return outcome;
    }
    return Outcome::Done;
}

} // namespace plans
