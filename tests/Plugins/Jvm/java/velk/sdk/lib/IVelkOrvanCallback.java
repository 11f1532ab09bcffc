package velk.sdk.lib;

/** The callbacks that the stand-in makes. */
public interface IVelkOrvanCallback {
    void onIapInitOk();
    void onIapInitError(int code, String err);
    void onIapGoodsOk(String data);
    void onBuyStart(String payId);
    void onBuyOk(String data);
    void onBuyError(String payId, int code, String err);
    void onBuyCancel(String payId);
    void onResumeOrder(int count);
    void onOneTapOk(String id, String token);
}
