pragma Singleton
import QtQuick

// Text styles by role; every screen refers to them instead of sizes and weights.
QtObject {
    readonly property string family: "Roboto"

    function make(weight, size, spacing) {
        return Qt.font({ family: family, weight: weight, pixelSize: size, letterSpacing: spacing })
    }

    readonly property font displayLarge: make(200, 16, 0.8)
    readonly property font displayMedium: make(200, 14, -0.4)
    readonly property font headlineLarge: make(700, 32, 0.4)
    readonly property font headlineMedium: make(500, 22, 1.0)
    readonly property font headlineSmall: make(500, 18, 0.4)
    readonly property font titleLarge: make(500, 20, 0.8)
    readonly property font titleMedium: make(500, 16, 0.8)
    readonly property font titleSmall: make(500, 14, 0.8)
    readonly property font bodyLarge: make(300, 16, 0.8)
    readonly property font bodyMedium: make(300, 14, -0.4)
    readonly property font bodySmall: make(300, 12, -0.4)
    // The framed dialog's default title: title medium at size 20.
    readonly property font titleMedium20: make(500, 20, 0.8)

    function byRole(role) {
        return this[role] !== undefined ? this[role] : titleMedium
    }
}
