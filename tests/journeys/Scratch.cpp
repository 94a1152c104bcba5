/*
 * Plays a text script, named by the SCRIPT environment variable, against one running game. Each
 * line is a command word with its arguments split at white space, and starts from the state
 * earlier lines left. An unknown word is skipped, and nothing is asserted here.
 */
#include "engine/input/Input.h"
#include "painting/Vexl_Painter.h"
#include "support/game/Barber.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
using namespace engine;
TEST(Scratch, Play) {
    support::Barber g;
    std::ifstream in(getenv("SCRIPT"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        std::string c, n;
        s >> c;
        if (c == "seat") {
            s >> n;
            g.Seat(*ParseCharacterType(n));
        }
        if (c == "home") {
            g.Tap("CutHairPage/Back");
            g.WaitForScreen(ScreenType::MainMenu);
        }
        if (c == "take") {
            int z = 0;
            s >> n >> z;
            g.Take(n, z);
        }
        if (c == "tap") {
            s >> n;
            g.Tap(n);
        }
        if (c == "turn")
            g.Turn();
        if (c == "hold") {
            float t;
            s >> n >> t;
            g.Hold(n, t);
        }
        if (c == "wait") {
            float t;
            s >> t;
            g.Wait(t);
        }
        if (c == "colour") {
            Color k;
            s >> k.r >> k.g >> k.b;
            g.Haircut().ChooseColor(k);
        }
        if (c == "shot") {
            s >> n;
            g.SaveFrame(n);
        }
        if (c == "path" || c == "down") {
            float speed;
            s >> speed;
            Vec2 p, q;
            s >> p.x >> p.y;
            g.Press(g.OnScreen(p));
            g.Step();
            for (; s >> q.x >> q.y; p = q) {
                // No move is longer than `speed`, measured in the script's own coordinates: a
                // distance of 0.25 at speed 0.1 gives 1 + 2 = 3 moves. A repeated point still gets
                // one move.
                const int k = 1 + (int)(glm::distance(p, q) / speed);
                for (int i = 1; i <= k; ++i) {
                    g.MoveTo(g.OnScreen(glm::mix(p, q, (float)i / k)));
                    g.Step();
                }
            }
            // The frame is saved while the pointer is still pressed.
            if (c == "down")
                g.SaveFrame("down");
            g.Release(g.OnScreen(p));
            g.Step();
        }
    }
}
