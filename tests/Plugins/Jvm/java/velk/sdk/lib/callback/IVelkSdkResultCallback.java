package velk.sdk.lib.callback;

public interface IVelkSdkResultCallback {
    void onOk(String result);
    void onError(int code, String msg);
}
