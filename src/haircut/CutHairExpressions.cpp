/*
 * Flashes expressions over the front view at random intervals. StepExpressions drives this: it
 * hides an overlay whose time is up, draws a pause, and shows a random overlay once that pause has
 * passed. The waiting is measured from timeOfLastShowExpression, which is set when an overlay
 * appears.
 */
#include "haircut/CutHair.h"

#include "engine/Random.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr float kShortestShow = 2, kLongestShow = 3.5f;
constexpr int kShortestPause = 10, kLongestPause = 29;

} // namespace

void CutHair::HideExpression() {
    for (const ObjectHandle& overlay : ExpressionObjs)
        Show(overlay, false);
    showingExpression = false;
}

void CutHair::ShowRandomExpression() {
    const std::size_t count = Character(EditorCharacter).Front.Expressions().size();
    ShowExpression(Random::Range(0, static_cast<int>(std::min(count, ExpressionObjs.size()))));
}

void CutHair::ShowExpression(int index) {
    expressionDisplayTime = Random::Range(kShortestShow, kLongestShow);
    HideExpression();
    if (EditorSide != SideType::Front || index < 0 || index >= std::ssize(ExpressionObjs) ||
        Character(EditorCharacter).Front.Expressions().empty())
        return;
    Show(ExpressionObjs[index], true);
    showingExpression = true;
    timeOfLastShowExpression = Time::Now();
}

void CutHair::ScheduleNextExpression() {
    // The integer range leaves out its upper end, so the + 1 lets 29 come up.
    timeToShowNextExpression = static_cast<float>(Random::Range(kShortestPause, kLongestPause + 1));
}

void CutHair::StepExpressions() {
    const double elapsed = Time::Now() - timeOfLastShowExpression;
    if (showingExpression && elapsed > expressionDisplayTime) {
        HideExpression();
        ScheduleNextExpression();
    }
    // The pause is added to the display time because elapsed counts from the overlay's appearance:
    // after 3 seconds on screen and a pause of 12, the next one is due at 15.
    if (!inIntro && !showingExpression && elapsed > expressionDisplayTime + timeToShowNextExpression)
        ShowRandomExpression();
}
