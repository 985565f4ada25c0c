package com.stonegenerals.game;

/** The calls of the thread that draws the game. Touch points are pixels from the top left of the surface. */
public final class GameRenderer {
    private GameRenderer() {}

    /**
     * Each time the surface is made, on the thread where its OpenGL ES context is current; the first time starts the
     * game, a later time makes every picture anew in the new context.
     */
    public static native void nativeInit(int width, int height);

    /**
     * Runs one frame and draws it into the surface whose context is current, without swapping; false once the game
     * has ended.
     */
    public static native boolean nativeRender();

    public static native void nativeTouchesBegin(float x, float y);

    public static native void nativeTouchesMove(float x, float y);

    public static native void nativeTouchesEnd(float x, float y);

    public static native void nativeTouchesCancel();

    public static native void nativeInsertText(String text);

    public static native void nativeDeleteBackward();

    /** In multiples of the earth's gravity. */
    public static native void nativeOnAccelerometer(float x, float y, float z);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
