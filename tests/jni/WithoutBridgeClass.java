import com.stonegenerals.game.GameRenderer;

/**
 * Runs the game library in a JVM whose app has no bridge class: every call to the app is skipped, and the game
 * goes on running its frames on its GL surface. Argument: the library's path.
 */
public final class WithoutBridgeClass {
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        TestSurface.open(640, 960);
        GameRenderer.nativeInit(640, 960);
        for (int frame = 0; frame < 150; ++frame) {
            if (!GameRenderer.nativeRender()) {
                System.err.println("FAILED: the game ended without its bridge class");
                System.exit(1);
            }
            Thread.sleep(20);
        }
        GameRenderer.nativeTouchesBegin(320, 910);
        GameRenderer.nativeRender();
        GameRenderer.nativeTouchesEnd(320, 910);
        for (int frame = 0; frame < 100; ++frame) GameRenderer.nativeRender();
        System.out.println("ran without the bridge class");
    }
}
