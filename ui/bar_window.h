#pragma once
// The bar: the thin window that is the whole visible program. It carries the status line, the
// chime player and the drag, and runs the About and Setup dialogs from its buttons.
#include "core/status_pass.h"
#include "platform/window.h"
#include "sound/chime_player.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kronvel {

inline constexpr std::string_view BarTitle = "Kronvel v1.15";
inline constexpr int BarWidth = 370;
inline constexpr int BarHeight = 23;

inline constexpr uint16_t BarTimerId = 303;
inline constexpr uint32_t BarTimerPeriod = 5000; // ms

inline constexpr uint16_t AboutButtonId = 610;
inline constexpr uint16_t SetupButtonId = 620;
inline constexpr uint16_t CloseButtonId = 630;

class BarWindow : public Window, public PassCalls {
  public:
    BarWindow(Window* parent, std::string_view title);
    ~BarWindow() override;

    void PlayWave() override;
    void CloseWave();
    void RefreshLine();
    void DrawFrame();
    void DrawLine() override;
    void LoadSettings();
    void SaveSettings();

    std::string StartDir;
    StatusState Status;
    ChimePlayer Player;
    HBRUSH BackgroundBrush = 0;
    bool Dragging = false;
    int16_t DragStartX = 0, DragStartY = 0;
    int16_t DragPointerX = 0, DragPointerY = 0;
    int16_t DragOriginX = 0, DragOriginY = 0;

  protected:
    std::string_view ClassName() const override { return "KronvelBar"; }
    void DescribeClass(WindowClass& windowClass) override { DescribeBarClass(windowClass); }
    void Prepare() override { PrepareBar(); }
    void Paint(HDC dc) override { PaintBar(dc); }

  private:
    void DescribeBarClass(WindowClass& windowClass);
    void PrepareBar();
    void PaintBar(HDC dc);

    void WMTimer();
    void WMLButtonDown(Message& message);
    void WMMouseMove(Message& message);
    void WMLButtonUp(Message& message);
    void MMMciNotify(Message& message);
    void ChimeFolderAnswered(Message& message);

    void AboutCommand();
    void SetupCommand();
    void CloseCommand();

    // The destructor saves only a bar whose settings were filled and loaded.
    bool PrepareBarDone = false;
};

} // namespace kronvel
