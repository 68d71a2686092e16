<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Form1</name>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>現在の日時</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>ΔT</source>
        <translation>ΔT</translation>
    </message>
    <message>
        <source>△Ｔ自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>推&#x3000;算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>太陽の黄経</source>
        <translation>Sun long.</translation>
    </message>
    <message>
        <source>太陽の地心距離（ａｕ）</source>
        <translation>Sun dist. (au)</translation>
    </message>
    <message>
        <source>月の位相</source>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <source>ユリウス日</source>
        <translation>Julian Day</translation>
    </message>
    <message>
        <source>月の黄経</source>
        <translation>Moon long.</translation>
    </message>
    <message>
        <source>月の地心距離（Ｋｍ）</source>
        <translation>Moon dist. (km)</translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation>Moon lat.</translation>
    </message>
    <message>
        <source>月の輝面比</source>
        <translation>Illum. fraction</translation>
    </message>
    <message>
        <source>基準日</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>朔月自動基準化</source>
        <translation>New moon ref.</translation>
    </message>
    <message>
        <source>基準差</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>(月齢)</source>
        <translation>(days)</translation>
    </message>
    <message>
        <source>月相拡大</source>
        <translation>Moon
face</translation>
    </message>
    <message>
        <source>軌道表示</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>基準指定</source>
        <translation>Set
ref.</translation>
    </message>
    <message>
        <source>基準ｸﾘｱ</source>
        <translation>Clear
ref.</translation>
    </message>
    <message>
        <source>月齢推算</source>
        <translation>Calc
age</translation>
    </message>
    <message>
        <source>新月検索</source>
        <translation>New
Moon</translation>
    </message>
    <message>
        <source>連続推算対象</source>
        <translation>Continuous step</translation>
    </message>
    <message>
        <source>変化分</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>推算速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>運行方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>未来</source>
        <translation>Fwd</translation>
    </message>
    <message>
        <source>過去</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>帳票出力</source>
        <translation>List output</translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>ファイル出力</source>
        <translation>File output</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>出力ﾌｧｲﾙ ...</source>
        <translation>Output file...</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑ表示</source>
        <translation>Show data</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑｸﾘｱ</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑ表示</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑｸﾘｱ</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ選択</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>太陽</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>輝面</source>
        <translation>Illum</translation>
    </message>
    <message>
        <source>黄緯</source>
        <translation>Lat</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>年</source>
        <comment>unit name</comment>
        <translation>year</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit name</comment>
        <translation>month</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit name</comment>
        <translation>day</translation>
    </message>
    <message>
        <source>時</source>
        <comment>unit name</comment>
        <translation>hour</translation>
    </message>
    <message>
        <source>分</source>
        <comment>unit name</comment>
        <translation>minute</translation>
    </message>
    <message>
        <source>秒</source>
        <comment>unit name</comment>
        <translation>second</translation>
    </message>
    <message>
        <source>ΔT</source>
        <comment>unit name</comment>
        <translation>ΔT</translation>
    </message>
    <message>
        <source>変化分</source>
        <comment>unit name</comment>
        <translation>step</translation>
    </message>
    <message>
        <source>ループ</source>
        <comment>unit name</comment>
        <translation>loop count</translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation>Increase %1 by 1</translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation>Decrease %1 by 1</translation>
    </message>
    <message>
        <source>基準差(月齢)</source>
        <translation>Age (days)</translation>
    </message>
    <message>
        <source>月</source>
        <comment>the Moon</comment>
        <translation>☾</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>太陽の地心距離</source>
        <translation>Sun dist.</translation>
    </message>
    <message>
        <source>月の地心距離</source>
        <translation>Moon dist.</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Illum.</translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation>Latitude</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>軌道</source>
        <translation>Orb.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>プリンタが設定されていません。プリンタを設定してから、もう一度印刷してください。</source>
        <translation>No printer is set up. Set up a printer, then print again.</translation>
    </message>
    <message>
        <source>プリンタ「%1」</source>
        <translation>the printer “%1”</translation>
    </message>
    <message>
        <source>ファイル「%1」</source>
        <translation>the file “%1”</translation>
    </message>
    <message>
        <source>%1に印刷できません。</source>
        <translation>Cannot print to %1.</translation>
    </message>
    <message>
        <source>%1への印刷が途中で失敗しました。</source>
        <translation>Printing to %1 failed part of the way through.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>プリンタが設定されていません。</source>
        <translation>No printer is set up.</translation>
    </message>
</context>
<context>
    <name>TimePad</name>
    <message>
        <source>変化分</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>年</source>
        <translation>year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>day</translation>
    </message>
    <message>
        <source>時</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>second</translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation>Increase %1 by 1</translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation>Decrease %1 by 1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>データ消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>データ印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>データ入力</source>
        <translation>List on</translation>
    </message>
    <message>
        <source>データ停止</source>
        <translation>List off</translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ＳＴＯＰ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>グラフ消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>消去・描画</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation>Plot on</translation>
    </message>
    <message>
        <source>グラフ停止</source>
        <translation>Plot off</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Ｋｏｒｖｅｌ を終了しますか ?</source>
        <translation>Quit Korvel?</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を閉じられませんでした。
%2</source>
        <translation>The output file “%1” could not be closed.
%2</translation>
    </message>
    <message>
        <source>年を入力</source>
        <translation>Enter the year</translation>
    </message>
    <message>
        <source>月を入力</source>
        <translation>Enter the month</translation>
    </message>
    <message>
        <source>日を入力</source>
        <translation>Enter the day</translation>
    </message>
    <message>
        <source>時を入力</source>
        <translation>Enter the hour</translation>
    </message>
    <message>
        <source>分を入力</source>
        <translation>Enter the minute</translation>
    </message>
    <message>
        <source>秒を入力</source>
        <translation>Enter the second</translation>
    </message>
    <message>
        <source>△Ｔを入力</source>
        <translation>Enter ΔT</translation>
    </message>
    <message>
        <source>変化分を入力</source>
        <translation>Enter the step</translation>
    </message>
    <message>
        <source>ループを入力</source>
        <translation>Enter the loop count</translation>
    </message>
    <message>
        <source>算出日&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;時分秒&#x3000;&#x3000;太陽黄経&#x3000; 太陽地心  月の黄経 &#x3000;月の黄緯 &#x3000;月の地心 &#x3000;月の位相&#x3000; 月輝面比&#x3000; 月齢</source>
        <translation>Date         Time       Sun long.  Sun dist.  Moon long. Moon lat.   Moon dist. Phase      Illum.     Age</translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>途中のフォルダがありません</source>
        <translation>A folder on the way does not exist</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Writing is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>The place is read-only</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation>The disk quota is exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>A folder of the same name exists</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation>An input/output error occurred</translation>
    </message>
    <message>
        <source>エラー: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>ファイル名がありません</source>
        <translation>No file name is given</translation>
    </message>
    <message>
        <source>ファイルが開いていません</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>
書きかけの行を取り消せませんでした（%1）</source>
        <translation>
The line begun could not be taken back (%1)</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を正しく閉じられませんでした。
%2</source>
        <translation>The output file “%1” was not closed properly.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を作成できません。
%2</source>
        <translation>Cannot create the output file “%1”.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。
%2</source>
        <translation>Cannot write to the output file “%1”.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。書き込み済みの行は残っています。
%2</source>
        <translation>Cannot write to the output file “%1”. The lines already written are kept.
%2</translation>
    </message>
    <message>
        <source>Csv ﾌｧｲﾙ (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Tsv ﾌｧｲﾙ(*.tsv)</source>
        <translation>TSV files (*.tsv)</translation>
    </message>
    <message>
        <source>Korvel Data を印刷しますか ?</source>
        <translation>Print the Korvel data?</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1

かわりに PDF ファイルとして保存しますか ?</source>
        <translation>The list could not be printed.
%1

Save it as a PDF file instead?</translation>
    </message>
    <message>
        <source>Korvel - PDF 保存 -</source>
        <translation>Korvel - Save as PDF -</translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙ (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイル「%1」に保存できませんでした。
%2</source>
        <translation>Could not save the PDF file “%1”.
%2</translation>
    </message>
    <message>
        <source>PDF ファイルを作れません。</source>
        <translation>Cannot make a PDF file.</translation>
    </message>
</context>
</TS>
