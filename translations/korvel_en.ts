<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Form1</name>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の日時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△Ｔ自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推&#x3000;算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太陽の黄経</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太陽の地心距離（ａｕ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の位相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ユリウス日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の黄経</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の地心距離（Ｋｍ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の輝面比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朔月自動基準化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(月齢)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月相拡大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>軌道表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準ｸﾘｱ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢推算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新月検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続推算対象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変化分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推算速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>運行方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未来</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>過去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帳票出力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル出力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ﾌｧｲﾙ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑｸﾘｱ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑｸﾘｱ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太陽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輝面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄緯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔT</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変化分</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ループ</source>
        <comment>unit name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準差(月齢)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>太陽の地心距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の地心距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>軌道</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>プリンタが設定されていません。プリンタを設定してから、もう一度印刷してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリンタ「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1に印刷できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1への印刷が途中で失敗しました。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>プリンタが設定されていません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePad</name>
    <message>
        <source>変化分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>データ消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＳＴＯＰ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消去・描画</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｋｏｒｖｅｌ を終了しますか ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ファイル「%1」を閉じられませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△Ｔを入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変化分を入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ループを入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>算出日&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;時分秒&#x3000;&#x3000;太陽黄経&#x3000; 太陽地心  月の黄経 &#x3000;月の黄緯 &#x3000;月の地心 &#x3000;月の位相&#x3000; 月輝面比&#x3000; 月齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中のフォルダがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが開いていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
書きかけの行を取り消せませんでした（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ファイル「%1」を正しく閉じられませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ファイル「%1」を作成できません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。書き込み済みの行は残っています。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csv ﾌｧｲﾙ (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsv ﾌｧｲﾙ(*.tsv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel Data を印刷しますか ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1

かわりに PDF ファイルとして保存しますか ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel - PDF 保存 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙ (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF ファイル「%1」に保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF ファイルを作れません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
