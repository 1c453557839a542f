// One of the kit's built-in cursors.
#pragma once

namespace hdi::core {

class Cursor {
  public:
    // Built-in cursors the kit knows.
    static constexpr int crosshair = 20;     // hot spot (9, 9)
    static constexpr int hollowArrow = 140;  // hot spot (1, 1)
    static constexpr int solidArrow = 230;   // hot spot (1, 1)

    explicit Cursor(int builtinId);
    int builtinId() const { return id_; }
    // Makes this the tool's current cursor.
    void enable() const;

  private:
    int id_;
};

}  // namespace hdi::core
