// WorkerSpeedCurveData: a world's worker speed table. Static data, taken over
// from the world template at every start; the speed formulas read it.
#pragma once

namespace mg {

// Holds a flat set of speeds and durations and hands them to a visitor one by one, each with its
// name. Nothing is calculated or checked here, and no field depends on another.
struct WorkerSpeedCurveData {
    // The zero initialisers give a record that no visitor has filled defined values instead of
    // indeterminate ones.
    float baseWalkSpeed = 0.0f;
    float baseWorkSpeed = 0.0f;
    float baseManagerWorkDuration = 0.0f;
    float worker1Speed = 0.0f;
    float worker2Speed = 0.0f;
    float worker3Speed = 0.0f;
    float worker4Speed = 0.0f;
    float worker5Speed = 0.0f;
    float worker6Speed = 0.0f;
    // The numbers in these names have gaps (3, 5, 7, 9, 10), so a number in between has no member
    // of its own.
    float animation3Speed = 0.0f;
    float animation5Speed = 0.0f;
    float animation7Speed = 0.0f;
    float animation9Speed = 0.0f;
    float animation10Speed = 0.0f;
    float boostWalkSpeed = 0.0f;
    float boostWalkAnimationSpeed = 0.0f;
    float boostManagerWorkDuration = 0.0f;
    float marketWork3Speed = 0.0f;
    float marketWork5Speed = 0.0f;

    // Members are passed by reference, so a visitor can read or fill them. A new member needs a
    // line here too, or visitors do not see it.
    template <class V>
    void Fields(V& v) {
        v("baseWalkSpeed", baseWalkSpeed);
        v("baseWorkSpeed", baseWorkSpeed);
        v("baseManagerWorkDuration", baseManagerWorkDuration);
        v("worker1Speed", worker1Speed);
        v("worker2Speed", worker2Speed);
        v("worker3Speed", worker3Speed);
        v("worker4Speed", worker4Speed);
        v("worker5Speed", worker5Speed);
        v("worker6Speed", worker6Speed);
        v("animation3Speed", animation3Speed);
        v("animation5Speed", animation5Speed);
        v("animation7Speed", animation7Speed);
        v("animation9Speed", animation9Speed);
        v("animation10Speed", animation10Speed);
        v("boostWalkSpeed", boostWalkSpeed);
        v("boostWalkAnimationSpeed", boostWalkAnimationSpeed);
        v("boostManagerWorkDuration", boostManagerWorkDuration);
        v("marketWork3Speed", marketWork3Speed);
        v("marketWork5Speed", marketWork5Speed);
    }
};

}  // namespace mg
