// The stand-in host's activity: it declares the two purchase callbacks that
// the game library exports.
package org.gamehost.cpp;

public class AppActivity {
    // A host message: a bought product id, or a video, ad, attribution or
    // verified-purchase event text.
    public static native void buyItemOk(String message);

    public static native void buyItemFail();
}
