#include "report.hpp"
#include "support/app/scene_moments.hpp"

namespace quendari {
namespace {

/// Whole frames of the app, up to drawing. A scene's first frame builds it, lays it out and makes its textures.
void Measure() {
    double slowestFirst = 0;
    double busiest = 0;
    for (const SceneMoment& moment : SceneMoments()) {
        TestApp app;
        SitDownForScenes(app);
        app.Ui().Wait(5);
        double frameBegan = 0;
        app.elsewhere = [&] { frameBegan = bench::CpuMilliseconds(); };
        BringOn(app, moment);
        slowestFirst = std::max(slowestFirst, bench::CpuMilliseconds() - frameBegan);

        std::vector<double> frames;
        while (app.Running().cinematics.Playing())
            frames.push_back(bench::MedianCpuMilliseconds(1, [&] { app.Ui().Step(); }));
        std::sort(frames.begin(), frames.end());
        busiest = std::max(busiest, frames[frames.size() * 98 / 100]);
    }
    bench::Report("A frame of the busiest scene, before drawing (98th percentile)", busiest, 2, "ms");
    bench::Report("Slowest first frame of a scene, before drawing", slowestFirst, 16, "ms");
}

} // namespace
} // namespace quendari

int main() {
    quendari::Measure();
}
